// Start-up and leaving: the asset check, running without a sound device, a failed screen,
// a whole run from start to START, paced by the shared pacer.
#include "startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets.h"
#include "game_state.h"
#include "handheld.h"
#include "harness.h"
#include "main_loop.h"

namespace fs = std::filesystem;

namespace {

int menuCalls = 0;
void recordSystemMenu() { ++menuCalls; }
unsigned fixedSeed() { return 99; }

// A copy of the data folder in a fresh folder that becomes the working directory.
class CopiedDataFolder {
 public:
  CopiedDataFolder() : home_(fs::current_path()) {
    folder_ = fs::temp_directory_path() / ("sepulcrino-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy(home_ / "data", folder_ / "data", fs::copy_options::recursive);
    fs::current_path(folder_);
  }
  ~CopiedDataFolder() {
    fs::current_path(home_);
    fs::remove_all(folder_);
  }

 private:
  fs::path home_, folder_;
};

void breakFile(const std::string& path, bool remove) {
  if (remove) {
    fs::remove(path);
  } else {
    std::ofstream(path, std::ios::trunc) << "not what it says it is";
  }
}

int linesIn(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

}  // namespace

TEST(SepulcrinoStartup, AMissingOrBrokenAssetIsNamedAndTheGameLeavesThroughTheMenu) {
  const struct {
    const char* file;
    bool remove;  // else overwritten with garbage
    const char* audioDriver;
  } cases[] = {
      {"data/coffin.7.png", true, "dummy"}, {"data/fondo.png", false, "dummy"},
      {"data/help.png", true, "dummy"},     {"data/clap.wav", true, "dummy"},
      {"data/search.wav", false, "dummy"},  {"data/open.wav", false, "none"},
      {"data/arial.ttf", true, "dummy"},    {"data/arial.ttf", false, "none"},
  };
  returnToSystemMenu = recordSystemMenu;
  randomSeed = fixedSeed;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.remove ? " missing" : " broken"));
    CopiedDataFolder folder;
    breakFile(c.file, c.remove);
    setenv("SDL_AUDIODRIVER", c.audioDriver, 1);
    menuCalls = 0;
    testing::internal::CaptureStderr();
    const int status = runSepulcrino();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(menuCalls, 1);
    EXPECT_EQ(linesIn(errors), 1) << errors;
    EXPECT_NE(errors.find(c.file), std::string::npos) << errors;
    EXPECT_EQ(backgroundImage, nullptr);  // everything loaded was freed
    EXPECT_EQ(tombImages[0], nullptr);
    EXPECT_EQ(openSound, nullptr);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    SDL_Quit();
  }
}

TEST(SepulcrinoStartup, WithoutASoundDeviceTheGamePlaysSilently) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  returnToSystemMenu = recordSystemMenu;
  testing::internal::CaptureStderr();
  ASSERT_EQ(startSepulcrino(), StartResult::Ready);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  PressPad(A);  // a game, with its sounds played on no device
  PressPad(VOLUP);
  for (int frame = 0; frame < 40; ++frame) runFrame();
  EXPECT_NE(gameState, GameState::Title);
  leaveSepulcrino();
  EXPECT_EQ(menuCalls, 1);
  SDL_Quit();
}

TEST(SepulcrinoStartup, NoScreenEndsWithStatusOneAndNothingElse) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  returnToSystemMenu = recordSystemMenu;
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_EQ(runSepulcrino(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(menuCalls, 0);
}

namespace {

Uint32 fakeNow = 0;
std::vector<Uint32> sleeps;
Uint32 fakeTicks() { return fakeNow; }
// Each frame takes 15 ms; the third sleep presses START, so the title quits.
void fakeSleep(Uint32 ms) {
  sleeps.push_back(ms);
  fakeNow += ms + 15;
  if (sleeps.size() == 3) PressPad(START);
}

}  // namespace

TEST(SepulcrinoStartup, AWholeRunIsPacedAndEndsInTheSystemMenuAfterStart) {
  returnToSystemMenu = recordSystemMenu;
  frameClock = {fakeTicks, fakeSleep};
  fakeNow = 1000;
  EXPECT_EQ(runSepulcrino(), 0);
  EXPECT_EQ(menuCalls, 1);
  EXPECT_EQ(sleeps, (std::vector<Uint32>{40, 25, 25}));
  EXPECT_EQ(titleImage, nullptr);
  EXPECT_EQ(clapSound, nullptr);
  frameClock = {SDL_GetTicks, SDL_Delay};
  SDL_Quit();
}
