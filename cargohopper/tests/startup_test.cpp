// The program from start to end: its progress lines through a pipe, the exit statuses, failed
// start-ups, and every start-up asset missing or cut short in turn.
#include "startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "asset_files.h"
#include "frame_screens.h"
#include "game_assets.h"
#include "game_fixture.h"
#include "harness.h"
#include "image_files.h"
#include "seams.h"

namespace {

const char* const StartupLines =
    "Init SDL\nINITSCREEN\nINITSCREEN : DONE\nINITAUDIO\nSDL running\n"
    "Init Game\nS1 Loaded\nDF Loaded\nBF Loaded\nS3 Loaded\nMBG Loaded\nImages Loaded\nDone\n";

// Ends the frame loop through SDL_QUIT after the first frame.
int QuitAfterFlip(SDL_Surface* screen) {
  PushQuitEvent();
  return SDL_Flip(screen);
}
// START pressed in every other frame: the splashes are cut short and the menu acts.
int PressStartEveryOtherFrame(SDL_Surface* screen) {
  static bool down = false;
  down = !down;
  PushPadEvent(START, down);
  return SDL_Flip(screen);
}
int LoseClosingPictureAndPressStart(SDL_Surface* screen) {
  std::filesystem::remove(AssetFile::Outro);
  return PressStartEveryOtherFrame(screen);
}
void SystemMenuSaysSo(const char*, const char*) { printf("system menu\n"); }
void ExecEcho(const char*, const char*) { ExecInFolder("/", "/bin/echo"); }  // prints an empty line

// A one-colour palette picture of this size in place of the file.
void WritePicture(const char* path, int w, int h) {
  IndexedImage picture(w, h, 0);
  picture.palette = {{90, 60, 40}};
  std::string error;
  ASSERT_TRUE(WritePalettePng(picture, path, &error)) << error;
}

// The start of a PNG file that claims this size: refused from its header, never decoded.
void WritePngHeader(const char* path, Uint32 w, Uint32 h) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (Uint32 v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift & 0xff);
  bytes += std::string("\x08\x03\0\0\0", 5) + std::string(4 + 4096, '\x55');
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

int Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// The game's own lines on standard error; libpng adds its reason for a damaged picture.
std::vector<std::string> GameLines(const std::string& errors) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = errors.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = errors.substr(start, end - start);
    if (line.rfind("libpng ", 0) != 0) lines.push_back(line);
  }
  return lines;
}

}  // namespace

TEST(CargohopperStartup, ProgressLinesReachAPipeInOrderAndPlayEndsWithStatusZero) {
  const struct {
    const char* what;
    void (*systemMenu)(const char* dir, const char* program);
    std::string afterLines;
  } cases[] = {
      {"the system menu cannot be started", ExecInFolder, ""},
      {"the system menu replaces the program", ExecEcho, "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ChildResult child = RunInChild([&] {
      InstallFakeSeams();
      FlipScreen = QuitAfterFlip;
      systemSeam.exec = c.systemMenu;
      return RunCargohopper();
    });
    EXPECT_EQ(child.output, StartupLines + c.afterLines);
    EXPECT_EQ(child.exitStatus, 0);
  }
}

TEST(CargohopperStartup, FailedStartUpIsReportedAndEndsWithStatusOne) {
  const struct {
    const char* what;
    const char* videoDriver;
    const char* audioDriver;
    std::string output;
    std::string errorStart;
    // Where the library fails a later step instead: what the program says then. Without a
    // video device the classic SDL 1.2 refuses SDL_Init, sdl12-compat the video mode.
    std::string orOutput;
    std::string orErrorStart;
  } cases[] = {
      {"no SDL", "no-such-driver", "dummy", "Init SDL\nsystem menu\n",
       "SDL could not be initialized: ", "Init SDL\nINITSCREEN\nINITSCREEN : DONE\nsystem menu\n",
       "SDL could not set videomode: "},
      // No system menu: the program ends at once.
      // A desktop build writes the line on standard error too.
      {"no audio", "dummy", "none",
       "Init SDL\nINITSCREEN\nINITSCREEN : DONE\nINITAUDIO\nUnable to open audio!\n",
       !HandheldBuild ? "Unable to open audio!\n" : "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::internal::CaptureStderr();
    const ChildResult child = RunInChild([&] {
      setenv("SDL_VIDEODRIVER", c.videoDriver, 1);
      setenv("SDL_AUDIODRIVER", c.audioDriver, 1);
      InstallFakeSeams();
      systemSeam.exec = SystemMenuSaysSo;
      return RunCargohopper();
    });
    const std::string errors = testing::internal::GetCapturedStderr();
    const bool later = !c.orOutput.empty() && child.output == c.orOutput;
    EXPECT_EQ(child.output, later ? c.orOutput : c.output);
    EXPECT_EQ(child.exitStatus, 1);
    EXPECT_EQ(errors.rfind(later ? c.orErrorStart : c.errorStart, 0), 0u) << errors;
    EXPECT_LE(Lines(errors), 1) << errors;
  }
}

TEST(CargohopperStartup, EveryStartUpAssetMissingOrCutShortIsNamedAndEndsTheProgram) {
  TempFolder data(TempFolderUse::CopiedData);
  for (const char* file : AssetFile::StartupChecked) {
    for (bool remove : {true, false}) {
      SCOPED_TRACE(std::string(file) + (remove ? " missing" : " cut short"));
      const std::string keep = std::string(file) + ".kept";
      std::filesystem::copy_file(file, keep);
      if (remove) {
        std::filesystem::remove(file);
      } else {
        std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
      }
      InstallFakeSeams();
      testing::internal::CaptureStderr();
      testing::internal::CaptureStdout();
      const int status = RunCargohopper();
      const std::string output = testing::internal::GetCapturedStdout();
      const std::string errors = testing::internal::GetCapturedStderr();
      EXPECT_EQ(status, 1);
      EXPECT_EQ(systemMenuCalls, 1);
      const std::vector<std::string> lines = GameLines(errors);
      ASSERT_EQ(lines.size(), 1u) << errors;
      EXPECT_NE(lines[0].find(file), std::string::npos) << errors;
      EXPECT_EQ(output.find("Done"), std::string::npos) << "no screen runs";
      EXPECT_EQ(topScreen, nullptr);
      EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the audio is closed";
      ResetGame();
      SDL_Quit();
      std::filesystem::rename(keep, file);
    }
  }
}

// One start names every file it cannot use, whatever is wrong with it and whenever the game
// would load it; the files it can use print their progress lines in the usual order.
TEST(CargohopperStartup, EveryBadFileIsNamedInOneStart) {
  TempFolder data(TempFolderUse::CopiedData);
  struct Case {
    const char* file;
    void (*spoil)(const char* file);
  } cases[] = {
      {AssetFile::SplashOne, [](const char* f) { WritePicture(f, 1, 1); }},
      {AssetFile::BigFont, [](const char* f) { WritePicture(f, 40, 8); }},  // no markers
      {AssetFile::TruckRight, [](const char* f) { WritePngHeader(f, 4000, 4000); }},
      {AssetFile::Winner, [](const char* f) { WritePicture(f, 320, 200); }},
      {AssetFile::FlameUp,
       [](const char* f) {
         std::filesystem::remove(f);
         ASSERT_EQ(mkfifo(f, 0600), 0);
       }},
      {AssetFile::Outro, [](const char* f) { std::filesystem::remove(f); }},
      {AssetFile::ScoresBackground, [](const char* f) { WritePicture(f, 640, 480); }},
      {AssetFile::RocketSound,
       [](const char* f) {
         std::filesystem::remove(f);
         std::filesystem::create_symlink("/dev/zero", f);
       }},
  };
  for (const Case& c : cases) c.spoil(c.file);
  // In a child, whose standard output reaches the pipe whole when it ends.
  testing::internal::CaptureStderr();
  const ChildResult child = RunInChild([] {
    InstallFakeSeams();
    systemSeam.exec = SystemMenuSaysSo;
    return RunCargohopper();
  });
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(child.exitStatus, 1);
  const std::vector<std::string> lines = GameLines(errors);
  EXPECT_EQ(lines.size(), std::size(cases)) << errors;
  for (const Case& c : cases) {
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [&](const std::string& l) { return l.find(c.file) != std::string::npos; }),
        1)
        << c.file << "\n"
        << errors;
  }
  EXPECT_NE(errors.find("data/s1.png (1 x 1, not 320 x 240)"), std::string::npos) << errors;
  EXPECT_NE(errors.find("data/truck.png (4000 x 4000, larger than 320 x 240)"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("data/bigfont.png (not a font)"), std::string::npos) << errors;
  EXPECT_NE(errors.find("data/fireup.png (not a regular file)"), std::string::npos) << errors;
  EXPECT_EQ(child.output,
            "Init SDL\nINITSCREEN\nINITSCREEN : DONE\nINITAUDIO\nSDL running\n"
            "Init Game\nDF Loaded\nS3 Loaded\nMBG Loaded\nsystem menu\n");
}

TEST(CargohopperStartup, SoundsAreCheckedAsWavFilesWhenTheMixerIsClosed) {
  TempFolder data(TempFolderUse::CopiedData);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  ASSERT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  EXPECT_TRUE(AssetsComplete());
  std::ofstream(AssetFile::RocketSound, std::ios::trunc) << "RIFF and nothing else";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(AssetsComplete());
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find(AssetFile::RocketSound), std::string::npos) << errors;
  assetMissing = false;
  SDL_Quit();
}

TEST(CargohopperStartup, AWholeRunThroughTheMenusQuitEndsWithItsStatus) {
  const struct {
    const char* what;
    bool loseClosingPicture;  // removed while the game runs, after the start-up check
    int status;
  } cases[] = {{"the closing picture is shown", false, 0},
               {"the closing picture went missing", true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder data(TempFolderUse::CopiedData);
    InstallFakeSeams();
    FlipScreen = c.loseClosingPicture ? LoseClosingPictureAndPressStart : PressStartEveryOtherFrame;
    menuSelection = 2;  // "Quit"
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunCargohopper();
    testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << errors;
    EXPECT_EQ(Lines(errors), c.status) << errors;
    EXPECT_EQ(systemMenuCalls, 1);
    EXPECT_EQ(topScreen, nullptr);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the audio is closed";
    ResetGame();
    SDL_Quit();
  }
}
