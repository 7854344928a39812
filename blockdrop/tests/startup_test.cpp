// Start-up and its failures. The program's own path runs in forked children, with the
// hand-back to the system menu replaced by a line on standard output.
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "game_fixture.h"

namespace {

void MenuLine(const char*, const char*) { printf("system menu\n"); }

const unsigned char Garbage[] = "not a picture at all";

}  // namespace

TEST(Startup, AFailedStartUpTriesTheSystemMenuAndEndsTheProgram) {
  // A desktop build also says on standard error why it could not start.
  const bool desktop = !HandheldBuild;
  struct Case {
    const char* what;
    void (*breakIt)();
    const char* message;  // what comes before the system menu's line, up to SDL's reason
    // Where the library fails a later step instead, that step's message and error line:
    // without a video device the classic SDL 1.2 refuses SDL_Init, sdl12-compat the video mode.
    const char* orMessage;
    const char* error;  // the one line on standard error, up to SDL's reason; "": none
    const char* orError;
  } cases[] = {
      {"no SDL", [] { setenv("SDL_VIDEODRIVER", "nonesuch", 1); }, "Unable to init SDL: ",
       "Unable to set 320x240 video: ", desktop ? "Unable to init SDL: " : "",
       desktop ? "Unable to set 320x240 video: " : ""},
      {"no audio device", [] { setenv("SDL_AUDIODRIVER", "nonesuch", 1); }, "", nullptr,
       desktop ? "blockdrop: cannot open the audio: " : "", nullptr},
      {"a broken picture",
       [] {
         backPicture = {Garbage, sizeof Garbage};
       },
       "", nullptr, "", nullptr},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    const ChildResult child = RunInChild([&] {
      c.breakIt();
      systemSeam.exec = MenuLine;
      return RunBlockdrop();
    });
    const std::string errors = testing::internal::GetCapturedStderr();
    const bool later = c.orMessage && child.output.rfind(c.orMessage, 0) == 0;
    const std::string message = later ? c.orMessage : c.message;
    const std::string error = later ? c.orError : c.error;
    if (error.empty()) {
      EXPECT_EQ(errors, "") << c.what;
    } else {
      EXPECT_EQ(errors.substr(0, error.size()), error) << c.what << ": " << errors;
      EXPECT_GT(errors.size(), error.size() + 1) << c.what << ": SDL's reason follows";
      EXPECT_EQ(errors.find('\n'), errors.size() - 1) << c.what << ": one line: " << errors;
    }
    EXPECT_EQ(child.output.substr(0, message.size()), message) << c.what << ": " << child.output;
    if (message.empty()) {
      EXPECT_EQ(child.output, "system menu\n") << c.what;
    } else {
      EXPECT_NE(child.output.find("\nsystem menu\n"), std::string::npos) << child.output;
    }
    EXPECT_NE(child.exitStatus, 0) << c.what << ": without a screen the program must not go on";
  }
}

TEST(Startup, APictureThatDoesNotDecodeMakesStartUpFail) {
  struct Case {
    const char* name;
    BuiltInPicture* picture;
  } cases[] = {{"tiles", &tilesPicture},
               {"background", &backPicture},
               {"digits", &digitsPicture},
               {"badge", &badgePicture}};
  for (const Case& c : cases) {
    for (Uint32 size : {static_cast<Uint32>(sizeof Garbage), c.picture->size / 2, 60u}) {
      const BuiltInPicture original = *c.picture;
      std::vector<unsigned char> broken(original.bytes, original.bytes + original.size);
      if (size == sizeof Garbage) broken.assign(Garbage, Garbage + sizeof Garbage);
      *c.picture = {broken.data(), size};
      EXPECT_EQ(Init(), 0) << c.name << " cut to " << size << " bytes";
      *c.picture = original;
      CloseGame();
    }
    // The untouched pictures start.
    EXPECT_EQ(Init(), 1) << c.name;
    CloseGame();
  }
}

TEST_F(GameTest, StartEmptiesTheWellsAndDealsTwoPiecesToEachPlayer) {
  SetRows(0, 5, {"1234567123"});
  SetRows(1, 15, {"7.7.7.7.7."});
  mx[1] = -1, my[1] = 300, rotate[1] = 2;
  Start();
  const int kind = [] {
    srand(7 * 7 * 7);
    return rand() % 7 + 1;
  }();
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(Rows(p), WellOf({})) << "the new pieces enter with the first tick";
    EXPECT_EQ(block[2 * p], kind);
    EXPECT_EQ(block[2 * p + 1], kind);
    EXPECT_EQ(rotate[p], 0);
    EXPECT_EQ(mx[p], 4);
    EXPECT_EQ(my[p], 0);
    EXPECT_EQ(ox[p], 4);
    EXPECT_EQ(oy[p], 0);
  }
  for (int i = 0; i < 432; ++i) {
    const int row = i % 216 / 12, column = i % 12;
    const bool border = row == 0 || row == 17 || column == 0 || column == 11;
    ASSERT_EQ(pan[i], border ? 10 : 0) << "byte " << i;
  }
}
