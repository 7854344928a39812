// Start-up and leaving: the asset check, running without a sound device, a failed screen,
// whole runs from start to the system menu, paced by the shared pacer.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data_files.h"
#include "game_fixture.h"
#include "mixer_volume_spy.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

using SepulcrinoStartup = SepulcrinoTest;

// Changes the file in place and never restores it, so the caller must already be inside a folder
// holding a copy of the data.
void breakFile(const std::string& path, bool remove) {
  if (remove) {
    fs::remove(path);
  } else {
    // The stream is a temporary, so the text is written and the file closed by the end of this
    // statement, before the game opens it.
    std::ofstream(path, std::ios::trunc) << "not what it says it is";
  }
}

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1.
int linesIn(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

}  // namespace

// Each case damages one asset and runs the whole program. The "none" cases check that a bad sound
// or font is still reported when no audio device can be opened.
TEST_F(SepulcrinoStartup, AMissingOrBrokenAssetIsNamedAndTheGameLeavesThroughTheMenu) {
  const struct {
    std::string file;
    bool remove;  // else overwritten with garbage
    const char* audioDriver;
  } cases[] = {
      {dataPath(tombFile(7)), true, "dummy"},      {dataPath(BackgroundFile), false, "dummy"},
      {dataPath(HelpFile), true, "dummy"},         {dataPath(ClapSoundFile), true, "dummy"},
      {dataPath(SearchSoundFile), false, "dummy"}, {dataPath(OpenSoundFile), false, "none"},
      {dataPath(FontFile), true, "dummy"},         {dataPath(FontFile), false, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + (c.remove ? " missing" : " broken"));
    TempFolder folder(TempFolderUse::CopiedData);
    breakFile(c.file, c.remove);
    setenv("SDL_AUDIODRIVER", c.audioDriver, 1);
    systemMenuCalls = 0;
    // The capture spans only the run, so a failed check below still prints its message normally.
    testing::internal::CaptureStderr();
    const int status = runSepulcrino();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(systemMenuCalls, 1);
    EXPECT_EQ(linesIn(errors), 1) << errors;
    EXPECT_NE(errors.find(c.file), std::string::npos) << errors;
    EXPECT_EQ(backgroundImage, nullptr);  // everything loaded was freed
    EXPECT_EQ(tombImages[0], nullptr);
    EXPECT_EQ(openSound, nullptr);
    // Mix_QuerySpec returns how often the mixer is open, so 0 means it is closed or never opened.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    // Shuts down whatever SDL still has running, so the next case starts it afresh with its own
    // audio driver.
    SDL_Quit();
  }
}

// Drives start, frames and leaving by hand instead of through runSepulcrino, so the state can be
// checked while the game is still running.
TEST_F(SepulcrinoStartup, WithoutASoundDeviceTheGamePlaysSilently) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  testing::internal::CaptureStderr();
  ASSERT_EQ(startSepulcrino(), StartResult::Ready);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  // The spy's count is never reset, so the check below compares with its value after start-up.
  const int mixerCalls = mixVolumeCalls;
  PressPad(A);  // a game, with its sounds played on no device
  // With the two presses that follow, the volume goes from 120 to 110, to 100 and back to 110.
  PressPad(VOLDOWN);
  PressPad(VOLDOWN);
  PressPad(VOLUP);
  for (int frame = 0; frame < 40; ++frame) runFrame();
  EXPECT_NE(gameState, GameState::Title);
  EXPECT_EQ(volume, 110) << "the game's own volume steps";
  EXPECT_EQ(mixVolumeCalls, mixerCalls) << "a mixer that never opened is left alone";
  leaveSepulcrino();
  EXPECT_EQ(systemMenuCalls, 1);
}

// The handheld build stays silent; a desktop build says why in one line.
TEST_F(SepulcrinoStartup, NoScreenEndsWithStatusOneAndOnADesktopOneLineWithSdlsReason) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_EQ(runSepulcrino(), 1);
  // Read straight after the run, while SDL still holds the error that the game should have
  // printed.
  const std::string reason = SDL_GetError();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Without a video device the classic SDL 1.2 refuses SDL_Init, sdl12-compat the screen.
  const std::string errors = testing::internal::GetCapturedStderr();
  if (HandheldBuild) {
    EXPECT_EQ(errors, "");
  } else if (errors.rfind("sepulcrino: cannot open the screen: ", 0) == 0) {
    EXPECT_EQ(errors, "sepulcrino: cannot open the screen: " + reason + "\n");
  } else {
    EXPECT_EQ(errors, "sepulcrino: cannot start SDL: " + reason + "\n");
  }
  // An empty reason would let the comparisons above pass with a message that explains nothing.
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(systemMenuCalls, 0);
}

namespace {

Uint32 fakeNow = 0;
std::vector<Uint32> sleeps;
// Must be set before fakeSleep runs, because calling an empty std::function throws.
std::function<void(size_t)> afterSleep;  // told how many sleeps there have been
Uint32 fakeTicks() { return fakeNow; }
// Each frame takes 15 ms.
void fakeSleep(Uint32 ms) {
  // Recorded before the callback, so the first sleep is reported as 1.
  sleeps.push_back(ms);
  fakeNow += ms + 15;
  afterSleep(sleeps.size());
}

}  // namespace

// Runs the real loop on a fake clock. Input can be injected only from the callback inside each
// sleep, so it reaches the frame that follows that sleep.
TEST_F(SepulcrinoStartup, WholeRunsArePacedAndEndInTheSystemMenu) {
  const struct {
    const char* what;
    int pads;
    std::function<void(size_t)> afterSleep;  // events for the next frame
    GameState lastScreen;
    bool handheldOnly = false;  // a desktop takes the close event beside a pad too
  } runs[] = {
      {"START on the title", 1,
       [](size_t n) {
         // Sent in the third sleep and taken by the next frame, which ends the loop before a
         // fourth sleep.
         if (n == 3) PressPad(START);
       },
       GameState::Title},
      {"with a pad the close event is ignored", 1,
       [](size_t n) {
         // If the pad did not suppress this event, the run would end after one sleep and the list
         // of sleeps would be too short.
         if (n == 1) PushQuitEvent();
         if (n == 3) PressPad(START);
       },
       GameState::Title, true},
      {"without a pad the close event ends play", 0,
       [](size_t n) {
         if (n == 1) PushKeyEvent(SDLK_4, true);  // A: a game starts
         if (n == 3) PushQuitEvent();
       },
       GameState::Play},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.what);
    if (run.handheldOnly && !HandheldBuild) continue;
    // The fixture is set up once per test, not once per run, so each run has to clear the previous
    // one's state itself.
    resetSepulcrino();
    PadsPresent pads(run.pads);
    systemSeam.ticks = fakeTicks;
    systemSeam.delay = fakeSleep;
    fakeNow = 1000;
    sleeps.clear();
    afterSleep = run.afterSleep;
    EXPECT_EQ(runSepulcrino(), 0);
    EXPECT_EQ(systemMenuCalls, 1);
    // Frames start 40 ms apart: the first sleep takes the full 40, and later ones take 25 because
    // 15 ms have already passed on the fake clock.
    EXPECT_EQ(sleeps, (std::vector<Uint32>{40, 25, 25}));
    EXPECT_EQ(gameState, run.lastScreen);
    EXPECT_EQ(titleImage, nullptr);
    EXPECT_EQ(clapSound, nullptr);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the audio is closed";
    releaseGame();
  }
}
