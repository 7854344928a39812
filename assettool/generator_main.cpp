// Usage and failure lines on standard error.
#include "generator_main.h"

#include <cstdio>

// Checks the argument count, hands the arguments to a body as strings and turns its result into an
// exit status; a data generator is the same run with three folders.
int RunGenerator(int argc, char** argv, const char* usage, int argumentCount,
                 const GeneratorBody& body) {
  if (argc != argumentCount + 1) {
    fprintf(stderr, "usage: %s %s\n", argv[0], usage);
    return 2;
  }
  std::string error;
  if (!body(std::vector<std::string>(argv + 1, argv + argc), &error)) {
    fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

int RunDataGenerator(int argc, char** argv, WriteDataFolder write) {
  return RunGenerator(argc, argv, "<art folder> <data folder> <icon folder>", 3,
                      [write](const std::vector<std::string>& folders, std::string* error) {
                        // The count is checked before this runs, so indices 0 to 2 exist.
                        return write(folders[0], folders[1], folders[2], error);
                      });
}
