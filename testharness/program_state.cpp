// The test programs' one reset.
#include "program_state.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "handheld.h"
#include "intake.h"

namespace {

std::vector<std::function<void()>>& Restorers() {
  static std::vector<std::function<void()>> restorers;
  return restorers;
}

// What every test program keeps, whatever its game.
bool KeepCommonState() {
  // The pad count is PadsPresent's, which puts it back when it goes.
  KeepAtProgramStart([start = systemSeam] {
    const auto pads = systemSeam.countPads;
    systemSeam = start;
    systemSeam.countPads = pads;
  });
  KeepAtProgramStart([] { ResetIntake(); });
  KeepEnvironmentAtProgramStart("SDL_VIDEODRIVER");
  KeepEnvironmentAtProgramStart("SDL_AUDIODRIVER");
  return true;
}

}  // namespace

// Noted when the test program starts, before any test can change them.
const bool commonStateKept = KeepCommonState();

void KeepAtProgramStart(std::function<void()> restore) {
  Restorers().push_back(std::move(restore));
}

void KeepEnvironmentAtProgramStart(const char* name) {
  const char* value = getenv(name);
  KeepAtProgramStart([name, had = value != nullptr, start = std::string(value ? value : "")] {
    if (had) {
      setenv(name, start.c_str(), 1);
    } else {
      unsetenv(name);
    }
  });
}

void RestoreProgramStart() {
  for (const auto& restore : Restorers()) restore();
}
