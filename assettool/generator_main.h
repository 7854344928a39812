// The command line of the games' generators: the program's name, then a fixed number of
// arguments.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Given the arguments after the program's name; false with a reason on failure.
using GeneratorBody =
    std::function<bool(const std::vector<std::string>& arguments, std::string* error)>;

// Runs `body` and returns the exit status: 0 when it succeeds, 1 when it fails (its reason
// printed on standard error), 2 when there are not `argumentCount` arguments (the program's
// name and `usage` printed on standard error).
int RunGenerator(int argc, char** argv, const char* usage, int argumentCount,
                 const GeneratorBody& body);

// A data generator as add_game_data runs it: <art folder> <data folder> <icon folder>; the
// icons go to the icon folder (see icons.h).
using WriteDataFolder = bool (*)(const std::string& artDir, const std::string& dataDir,
                                 const std::string& iconDir, std::string* error);
int RunDataGenerator(int argc, char** argv, WriteDataFolder write);
