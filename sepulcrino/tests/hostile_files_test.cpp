// Hostile files in data/: each is refused at start-up in one line with its reason, and none
// holds the game up. Every start runs in a child that an alarm ends should it hang.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data_files.h"
#include "game_fixture.h"
#include "image_files.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

using SepulcrinoHostileFiles = SepulcrinoTest;

constexpr unsigned HangSeconds = 10;  // a start that takes this long is hanging

// A file that cannot be opened gives an empty string, not an error.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // a child starts.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void writePicture(const std::string& path, int w, int h) {
  IndexedImage image(w, h, 0);
  image.palette = {{255, 0, 255}, {0, 0, 0}};
  std::string error;
  // The assertion returns from this helper only: the failure is recorded, but the calling test
  // goes on.
  ASSERT_TRUE(WritePalettePng(image, path, &error)) << error;
}

void replaceWith(const std::string& path, const std::function<void()>& make) {
  // The old file has to go first, because a FIFO, a directory or a symlink cannot be created under
  // a name that exists.
  fs::remove(path);
  make();
}

std::string usedLine(const std::string& file, const std::string& why) {
  // The case table builds this text before any temporary folder exists, so it matches only while
  // dataPath gives the same path in every working folder.
  return "sepulcrino: cannot use " + dataPath(file) + " (" + why + ")\n";
}

std::string missingLine(const std::string& file) {
  return "sepulcrino: " + dataPath(file) + " is missing or unreadable\n";
}

struct Start {
  int status;
  std::string errors;
};

// The whole program in a child, from the working folder, as the user `asUser` when that is
// not -1 and the test runs as root.
Start startInChild(uid_t asUser = static_cast<uid_t>(-1)) {
  // The capture starts before the child, which inherits the redirected stderr, so its messages can
  // be read here afterwards.
  testing::internal::CaptureStderr();
  const ChildResult child = RunInChild([asUser] {
    // Set inside the child, so that SIGALRM ends only the hanging start and not the test run.
    alarm(HangSeconds);
    // Root reads files whatever their mode, so a permission case has to give up root first. An
    // ordinary user cannot switch and has no need to. Status 99 keeps a failed switch apart from
    // the expected status 1.
    if (asUser != static_cast<uid_t>(-1) && geteuid() == 0 && setuid(asUser) != 0) return 99;
    return runSepulcrino();
  });
  return {child.exitStatus, testing::internal::GetCapturedStderr()};
}

}  // namespace

TEST_F(SepulcrinoHostileFiles, EachIsRefusedInOneLineWithItsReason) {
  const struct Case {
    const char* what;
    std::string file;
    std::function<void(const std::string& path)> spoil;
    std::string line;  // empty: the picture decoder's own reason
    bool asNobody = false;
  } cases[] = {
      {"a FIFO for a sound", OpenSoundFile,
       [](const std::string& p) { replaceWith(p, [&] { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }); },
       usedLine(OpenSoundFile, "not a regular file")},
      {"a FIFO for a picture", tombFile(1),
       [](const std::string& p) { replaceWith(p, [&] { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }); },
       usedLine(tombFile(1), "not a regular file")},
      {"a FIFO for the font", FontFile,
       [](const std::string& p) { replaceWith(p, [&] { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }); },
       usedLine(FontFile, "not a regular file")},
      {"a directory", TitleFile,
       [](const std::string& p) { replaceWith(p, [&] { fs::create_directory(p); }); },
       usedLine(TitleFile, "a directory, not a regular file")},
      {"/dev/zero", ClapSoundFile,
       [](const std::string& p) { replaceWith(p, [&] { fs::create_symlink("/dev/zero", p); }); },
       usedLine(ClapSoundFile, "not a regular file")},
      {"no permission", digitFile(7),
       [](const std::string& p) {
         // Clearing the mode does not stop root, which is why this case also sets asNobody.
         fs::permissions(p, fs::perms::none);
         // The child may run as nobody: it must still reach every other file.
         fs::permissions(".",
                         fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
       },
       missingLine(digitFile(7)), true},
      {"missing", HelpFile, [](const std::string& p) { fs::remove(p); }, missingLine(HelpFile)},
      {"empty", VersusFile, [](const std::string& p) { writeBytes(p, ""); },
       usedLine(VersusFile, "not a PNG picture")},
      {"cut in half", BackgroundFile,
       [](const std::string& p) {
         const std::string bytes = bytesOf(p);
         // The first half keeps the PNG signature, so unlike the empty file this one gets as far
         // as the decoder. The decoder words the reason, so the expected line is left empty.
         writeBytes(p, bytes.substr(0, bytes.size() / 2));
       },
       ""},
      {"flipped bytes", playerFile(1),
       [](const std::string& p) {
         std::string bytes = bytesOf(p);
         // Sixteen bytes from the middle are inverted, for a 400-byte file those at 200 to 215.
         // The signature and the length stay as they were. The loop needs at least 31 bytes, and
         // every valid PNG is longer.
         for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i) bytes[i] ^= 0xff;
         writeBytes(p, bytes);
       },
       ""},
      {"a sound for a picture", ScoreBackFile,
       [](const std::string& p) { writeBytes(p, bytesOf(dataPath(OhhSoundFile))); },
       usedLine(ScoreBackFile, "not a PNG picture")},
      {"a picture for a sound", SearchSoundFile,
       [](const std::string& p) { writeBytes(p, bytesOf(dataPath(EndFile))); },
       usedLine(SearchSoundFile, "not a sound the mixer can play")},
      {"the wrong size", tombFile(1), [](const std::string& p) { writePicture(p, 320, 239); },
       usedLine(tombFile(1), "320 x 239, not 20 x 20")},
      {"an icon of the wrong width", playerFile(3),
       [](const std::string& p) { writePicture(p, 21, 20); },
       usedLine(playerFile(3), "21 x 20, not 20 pixels wide")},
      {"4000 x 4000", SelectionFile, [](const std::string& p) { writePicture(p, 4000, 4000); },
       usedLine(SelectionFile, "4000 x 4000, larger than 320 x 240")},
      {"longer than the bound", EndFile,
       [](const std::string& p) {
         std::string bytes = bytesOf(p);
         // One byte over the limit is the shortest file to be refused for its length. The padding
         // follows a real picture, so nothing else is wrong with its start. The expected text
         // names the limit as 8 MiB and has to change together with PictureFileLimit.
         bytes.resize(PictureFileLimit + 1);
         writeBytes(p, bytes);
       },
       usedLine(EndFile, "longer than 8 MiB")},
      {"no palette", CursorFile,
       [](const std::string& p) {
         std::string error;
         // The size is right, so only the missing palette can be the reason. The cursor's key is
         // palette index 1, unlike the key 0 of the tomb pictures, which a true-colour black can
         // meet.
         ASSERT_TRUE(WriteRgbPng(RgbImage(20, 20, {255, 0, 255}), p, &error)) << error;
       },
       usedLine(CursorFile, "no palette, which its colour key needs")},
      {"half a font", FontFile,
       [](const std::string& p) {
         const std::string bytes = bytesOf(p);
         writeBytes(p, bytes.substr(0, bytes.size() / 2));
       },
       usedLine(FontFile, "draws no text")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps one spoiled file from being the reason the next start
    // fails.
    TempFolder folder(TempFolderUse::CopiedData);
    const std::string path = dataPath(c.file);
    c.spoil(path);
    // 65534 is the usual number of the user nobody; -1 leaves the user unchanged.
    const Start start = startInChild(c.asNobody ? 65534 : static_cast<uid_t>(-1));
    EXPECT_EQ(start.status, 1) << "-1: killed by the alarm, a hang";
    if (!c.line.empty()) {
      EXPECT_EQ(start.errors, c.line);
    } else {
      // One line naming the file and the decoder's reason.
      const std::string begin = "sepulcrino: cannot use " + path + " (";
      EXPECT_EQ(start.errors.compare(0, begin.size(), begin), 0) << start.errors;
      // The text after the opening bracket ends in a bracket and a newline, so more than 3
      // characters means a reason of at least two.
      EXPECT_GT(start.errors.size(), begin.size() + 3) << start.errors;
      // The first newline must be the last character, which makes it exactly one line. Empty
      // output would pass this check alone, since 0 - 1 wraps round to npos, but the size check
      // above rejects it.
      EXPECT_EQ(start.errors.find('\n'), start.errors.size() - 1) << start.errors;
    }
  }
}

TEST_F(SepulcrinoHostileFiles, StartedFromAnotherFolderItSaysWhereItLooked) {
  TempFolder elsewhere(TempFolderUse::WorkingFolder);
  const Start start = startInChild();
  EXPECT_EQ(start.status, 1);
  // The line names the background, so this also pins it as the first file whose absence is
  // reported. The child inherits the working folder, so the path read here is the one it prints.
  EXPECT_EQ(start.errors, "sepulcrino: " + dataPath(BackgroundFile) +
                              " is missing or unreadable (no data folder in " +
                              fs::current_path().string() + ")\n");
}

// A true-colour picture whose transparent pixels are black, raw value 0, is what its colour
// key asks for: it is taken, and shows its other pixels over what lies below.
TEST_F(SepulcrinoHostileFiles, ATrueColourPictureKeyedByBlackIsTaken) {
  TempFolder folder(TempFolderUse::CopiedData);
  RgbImage tomb(20, 20, {0, 0, 0});
  // The coloured square covers pixels 5 to 14 each way and leaves a black border of 5. Below, (10,
  // 10) tests the square and (1, 1) the border.
  tomb.fillRect(5, 5, 10, 10, {200, 100, 50});
  std::string error;
  ASSERT_TRUE(WriteRgbPng(tomb, dataPath(tombFile(1)), &error)) << error;
  testing::internal::CaptureStderr();
  // This start runs in the test's own process, because the screen has to be read afterwards.
  ASSERT_EQ(startSepulcrino(), StartResult::Ready);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  PressPad(A);  // a game: every tomb shows tomb image 1
  runFrame();
  const int x = tombX(0), y = tombY(0);
  EXPECT_EQ(ReadRgb(screen, x + 10, y + 10), (Rgb{200, 100, 50}));
  // The background fills the screen from its top left corner, so the same coordinates apply to
  // both surfaces.
  EXPECT_EQ(ReadRgb(screen, x + 1, y + 1), ReadRgb(backgroundImage, x + 1, y + 1));
}
