// Finding an installed game's data, the player's own folders, and the desktop log.
#include "installed_game.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "handheld.h"

namespace {

// Where an installed program's data lie, relative to the program's folder.
constexpr const char* DataFromProgram = GAME_DATA_FROM_PROGRAM;

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ProgramPath() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  return std::string(path, static_cast<size_t>(length));
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Set when the program started in an install: the install's files are the package's, never
// written into, whoever runs the game (root may write anywhere).
bool startedInInstall = false;

bool FolderWritableByAccess(const char* folder) {
  return !startedInInstall && access(folder, W_OK) == 0;
}

// Standard output to the player's log for `program`; stays as it is when the log cannot be
// made, with one line on standard error.
void LogToPlayerFolder(const std::string& program) {
  const std::string folder = PlayerFolder(PlayerFiles::State, program.c_str());
  const std::string log = folder + "/" + program + ".log";
  if (folder.empty() || !MakeFolders(folder) || !freopen(log.c_str(), "w", stdout)) {
    fprintf(stderr, "%s: cannot write the log: %s\n", folder.empty() ? "--log" : log.c_str(),
            folder.empty() ? "HOME is not set" : strerror(errno));
    return;
  }
  setvbuf(stdout, nullptr, _IOLBF, 0);
}

}  // namespace

bool (*folderWritable)(const char* folder) = FolderWritableByAccess;

std::string InstalledDataFolder(const std::string& programPath) {
  const size_t slash = programPath.rfind('/');
  if (slash == std::string::npos) return {};
  const std::string folder =
      programPath.substr(0, slash + 1) + DataFromProgram + "/" + BaseName(programPath);
  return IsFolder(folder + "/data") ? folder : std::string();
}

std::string PlayerFolder(PlayerFiles kind, const char* game) {
  const bool state = kind == PlayerFiles::State;
  const char* variable = getenv(state ? "XDG_STATE_HOME" : "XDG_DATA_HOME");
  // A relative path in the variable is to be ignored.
  if (variable && variable[0] == '/') return std::string(variable) + "/" + game;
  const char* home = getenv("HOME");
  if (!home || home[0] != '/') return {};
  return std::string(home) + (state ? "/.local/state/" : "/.local/share/") + game;
}

bool MakeFolders(const std::string& folder) {
  for (size_t at = 1; at <= folder.size(); ++at) {
    if (at < folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  if (!IsFolder(folder)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

std::string WritableFolder(const char* folder, const char* game) {
  if (HandheldBuild || folderWritable(folder)) return folder;
  const std::string own = PlayerFolder(PlayerFiles::Data, game);
  if (own.empty() || !MakeFolders(own)) {
    fprintf(stderr, "%s: not writable, and no folder of the player's own for %s\n", folder, game);
    return {};
  }
  return own;
}

void StartInstalledGame(int argc, char** argv) {
  if (HandheldBuild) return;
  setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string program = ProgramPath();
  const std::string data = InstalledDataFolder(program);
  if (!data.empty()) {
    startedInInstall = true;
    if (chdir(data.c_str()) != 0) fprintf(stderr, "%s: %s\n", data.c_str(), strerror(errno));
  }
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--log") == 0) LogToPlayerFolder(BaseName(program));
  }
}
