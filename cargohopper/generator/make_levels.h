// The four levels: data.txt and the three pictures of each, written into the data folder.
#pragma once

#include <string>

bool WriteLevels(const std::string& dataDir, std::string* error);
