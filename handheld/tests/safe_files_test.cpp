// The shared readers: what each kind of file in a data file's place gives, the bound, and
// the picture size read from the PNG header before anything is decoded.
#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "safe_file.h"
#include "safe_picture.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed and
// the file closed before the caller reads it.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A PNG signature and header chunk of the given size, followed by bytes that decode as
// nothing: enough for the header check, never for the decoder.
std::string pngHeader(unsigned w, unsigned h) {
  // The length is given because the literal contains zero bytes, at which a plain C string would
  // end. It is 8 bytes of signature, 4 of chunk length and 4 of chunk name.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores numbers with the highest byte first: 320 becomes 00 00 01 40.
  for (unsigned v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift & 0xff);
  return bytes + std::string(40, '\x55');
}

}  // namespace

// The paths are relative, so the temporary folder has to be the working folder. The FIFO and
// /dev/zero rows also guard against hanging: opening the one could wait for a writer, and reading
// the other never reaches an end.
TEST(SafeFiles, EachKindOfFileReadsOrIsRefusedWithItsReason) {
  TempFolder folder(TempFolderUse::WorkingFolder);
  writeBytes("ten", "0123456789");
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  fs::create_directory("folder");
  const struct {
    const char* path;
    bool read;
    const char* why;  // when refused
    bool missing, notRegular;
  } cases[] = {
      {"ten", true, "", false, false},
      {"none", false, "No such file or directory", true, false},
      {"fifo", false, "not a regular file", false, true},  // a FIFO without a writer
      {"/dev/zero", false, "not a regular file", false, true},
      {"folder", false, "a directory, not a regular file", false, true},
      {"ten/below", false, "Not a directory", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string contents, why;
    FileCheck check;
    // The bound equals the file's length, so this also shows that a file of exactly 10 bytes is
    // still accepted.
    EXPECT_EQ(ReadWholeFile(c.path, 10, &contents, &why, &check), c.read);
    EXPECT_EQ(contents, c.read ? "0123456789" : "");
    if (!c.read) {
      EXPECT_EQ(why, c.why);
    }
    EXPECT_EQ(check.missing, c.missing);
    EXPECT_EQ(check.notRegular, c.notRegular);
    // A refusal sets exactly one of the three flags and a success none. "ten/below" counts as
    // unreadable, not missing, because a file stands where a folder is needed.
    EXPECT_EQ(check.unreadable, !c.read && !c.missing && !c.notRegular);
  }
}

TEST(SafeFiles, AWholeFileIsReadUpToItsBoundAndNoFurther) {
  TempFolder folder(TempFolderUse::WorkingFolder);
  writeBytes("ten", "0123456789");
  std::string contents, why;
  EXPECT_FALSE(ReadWholeFile("ten", 9, &contents, &why));
  EXPECT_EQ(why, "longer than 9 bytes");
  EXPECT_EQ(contents, "");
  // One byte over the bound is enough to be refused. The message names a bound of 2097152 bytes in
  // MiB, but one of 9 in bytes.
  writeBytes("big", std::string(2 * 1024 * 1024 + 1, 'x'));
  EXPECT_FALSE(ReadWholeFile("big", 2 * 1024 * 1024, &contents, &why));
  EXPECT_EQ(why, "longer than 2 MiB");
  // ReadRegularFile takes the first bytes of a longer file.
  EXPECT_TRUE(ReadRegularFile("ten", 4, &contents, &why));
  EXPECT_EQ(contents, "0123");
}

TEST(SafePictures, TheSizeInThePngHeaderIsCheckedBeforeAnythingIsDecoded) {
  // The order is least width, least height, greatest width, greatest height. Equal limits fix a
  // dimension, and the wording follows: both fixed gives "not 20 x 20", width alone "not 20 pixels
  // wide", otherwise smaller or larger.
  const PictureSize tile = {20, 20, 20, 20}, column = {20, 1, 20, 240}, screen = {1, 1, 320, 240};
  const struct {
    std::string bytes;
    PictureSize sizes;
    const char* why;
  } cases[] = {
      {pngHeader(4000, 4000), screen, "4000 x 4000, larger than 320 x 240"},
      {pngHeader(320, 239), tile, "320 x 239, not 20 x 20"},
      {pngHeader(21, 20), column, "21 x 20, not 20 pixels wide"},
      {pngHeader(0, 5), screen, "0 x 5, smaller than 1 x 1"},
      {pngHeader(0xffffffffu, 1), screen, "99999 x 1, larger than 320 x 240"},
      {"", screen, "not a PNG picture"},
      {"BM" + std::string(60, '\0'), screen, "not a PNG picture"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Clears the previous row's text, so a refusal that set no reason would show up as an empty
    // string.
    SDL_ClearError();
    EXPECT_EQ(DecodePngPicture(c.bytes, c.sizes), nullptr);
    // The width 0xffffffff has to count as huge, not as -1; the message shows it as 99999.
    EXPECT_STREQ(SDL_GetError(), c.why);
  }
}

TEST(SafePictures, ADamagedPictureGivesTheDecodersReasonAndPrintsNothing) {
  // 20 x 20 passes the size check, so the filler bytes after it do reach the decoder.
  std::string bytes = pngHeader(20, 20);
  testing::internal::CaptureStderr();
  EXPECT_EQ(DecodePngPicture(bytes, {20, 20, 20, 20}), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const std::string why = SDL_GetError();
  // Searching backwards from position 0 can match just at the start, so this tests the prefix and
  // leaves the decoder's own wording open.
  EXPECT_EQ(why.rfind("damaged PNG file: ", 0), 0u) << why;
}
