// A desktop game's command line: `--scale N` (or `--scale=N`) for the window, and
// `--record FILE`, `--replay FILE` and `--replay FILE --check` for recordings of a run.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "desktop.h"
#include "handheld.h"
#include "installed_game.h"
#include "session.h"

namespace {

// Exit status for a command line or a recording that cannot be used: nothing ran.
constexpr int UnusableOptions = 2;

[[noreturn]] void Refuse(const char* line) {
  fprintf(stderr, "%s\n", line);
  exit(UnusableOptions);
}

// The value of `--name VALUE` or `--name=VALUE` at argv[*i], moving *i past it; null when
// argv[*i] is another option.
const char* OptionValue(int argc, char** argv, int* i, const char* name) {
  const size_t length = strlen(name);
  if (strncmp(argv[*i], name, length) != 0) return nullptr;
  if (argv[*i][length] == '=') return argv[*i] + length + 1;
  if (argv[*i][length] != '\0') return nullptr;
  return *i + 1 < argc ? argv[++*i] : "";
}

// The game's name in a recording: its window title in lower case.
std::string GameName(const char* title) {
  std::string name = title ? title : "";
  for (char& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

void TakeDesktopOptions(int argc, char** argv, const char* title) {
  StartInstalledGame(argc, argv);
  SetWindowTitle(title);
  const char* record = nullptr;
  const char* replay = nullptr;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    if (const char* value = OptionValue(argc, argv, &i, "--scale")) {
      const int scale = ParseScale(value);
      SetScaleOption(scale);
      if (!scale) {
        fprintf(stderr, "--scale %s is not a whole number from 1 to %d: using the default scale\n",
                value, MaxScale);
      }
    } else if (const char* file = OptionValue(argc, argv, &i, "--record")) {
      record = file;
    } else if (const char* file = OptionValue(argc, argv, &i, "--replay")) {
      replay = file;
    } else if (strcmp(argv[i], "--check") == 0) {
      check = true;
    }
  }
  if ((record && !*record) || (replay && !*replay)) Refuse("--record and --replay need a file");
  if (record && replay) Refuse("--record and --replay cannot be used together");
  if (check && !replay) Refuse("--check goes with --replay FILE");
  const std::string game = GameName(title);
  if (record && !BeginRecording(record, game)) exit(UnusableOptions);
  if (replay && !BeginReplay(replay, game, check)) exit(UnusableOptions);
}
