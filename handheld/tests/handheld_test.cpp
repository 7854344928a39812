// The pad's keyboard stand-in and the device openers, under SDL's dummy drivers.
#include "handheld.h"

#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "intake.h"
#include "program_state.h"
#include "start_up.h"

// KeyToPadButton has no answer for "no button": a key outside the table gives the same ENTER as
// SDLK_5, so a caller cannot tell the two apart by the result. A key added to the table needs a
// row of its own here, and must not be one of those listed below as falling through, such as
// SDLK_F3.
TEST(KeyToPadButton, MapsTheWholeKeyTable) {
  struct Case {
    int key;
    PadButton pad;
  };
  const Case cases[] = {
      {SDLK_UP, UP},
      {SDLK_DOWN, DOWN},
      {SDLK_LEFT, LEFT},
      {SDLK_RIGHT, RIGHT},
      {SDLK_RETURN, START},
      {SDLK_TAB, SELECT},
      {SDLK_7, L},
      {SDLK_9, R},
      {SDLK_4, A},
      {SDLK_6, B},
      {SDLK_2, X},
      {SDLK_8, Y},
      {SDLK_F2, VOLUP},
      {SDLK_F1, VOLDOWN},
      {SDLK_5, ENTER},
      // Keys outside the table all become the stick press.
      {SDLK_SPACE, ENTER},
      {SDLK_a, ENTER},
      {SDLK_ESCAPE, ENTER},
      {SDLK_KP8, ENTER},
      {SDLK_1, ENTER},
      {SDLK_F3, ENTER},
      {0, ENTER},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyToPadButton(c.key), c.pad) << "key " << c.key;
}

namespace {

// Sets nothing but the type, which is enough for rows that must come back exactly as they went in.
SDL_Event OtherEvent(Uint8 type) {
  SDL_Event event = {};
  event.type = type;
  return event;
}

}  // namespace

// The event is rewritten in place, and the second argument says that the keyboard stands in for
// the pad. The button comes from the same mapping as KeyToPadButton, so SDLK_SPACE, which is
// outside the table, gives ENTER for the release as well as for the press.
TEST(KeyEventToPadEvent, WithoutAPadAKeyBecomesThePressOrReleaseOfItsPadButton) {
  const struct {
    SDLKey key;
    bool pressed;
    PadButton pad;
  } cases[] = {
      {SDLK_LEFT, true, LEFT},   {SDLK_LEFT, false, LEFT},  {SDLK_RETURN, true, START},
      {SDLK_4, true, A},         {SDLK_8, false, Y},        {SDLK_F2, true, VOLUP},
      {SDLK_F1, false, VOLDOWN}, {SDLK_SPACE, true, ENTER}, {SDLK_SPACE, false, ENTER},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << (c.pressed ? " down" : " up"));
    SDL_Event event = KeyEvent(c.key, c.pressed);
    KeyEventToPadEvent(&event, true);
    EXPECT_EQ(event.type, c.pressed ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP);
    // In SDL's event union, type and jbutton.type share the same storage. A conversion that fills
    // jbutton as a whole after setting the type would wipe it unless it sets both.
    EXPECT_EQ(event.jbutton.type, event.type);
    EXPECT_EQ(event.jbutton.which, 0);
    EXPECT_EQ(event.jbutton.button, c.pad);
    EXPECT_EQ(event.jbutton.state, c.pressed ? SDL_PRESSED : SDL_RELEASED);
  }
}

// Two conditions must both hold before an event is changed: it is a key event, and the keyboard
// replaces the pad. The first two rows break the second condition, the others the first.
TEST(KeyEventToPadEvent, LeavesKeysAloneWithAPadAndEveryOtherEventAlways) {
  const struct {
    const char* what;
    SDL_Event event;
    bool keyboardReplacesPad;
  } cases[] = {
      {"key press with a pad", KeyEvent(SDLK_RETURN, true), false},
      {"key release with a pad", KeyEvent(SDLK_UP, false), false},
      {"quit", OtherEvent(SDL_QUIT), true},
      {"pad press", OtherEvent(SDL_JOYBUTTONDOWN), true},
      {"mouse motion", OtherEvent(SDL_MOUSEMOTION), true},
      {"window focus", OtherEvent(SDL_ACTIVEEVENT), true},
  };
  for (const auto& c : cases) {
    // The conversion works on a copy, so the row keeps the untouched event to compare with.
    SDL_Event event = c.event;
    KeyEventToPadEvent(&event, c.keyboardReplacesPad);
    // Comparing the whole union also catches a write to bytes that this event's type does not use.
    EXPECT_EQ(memcmp(&event, &c.event, sizeof event), 0) << c.what;
  }
}

TEST(OpenPad, TheKeyboardPlaysOnTheHandheldOnlyWithoutAPadOnADesktopAlways) {
  ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  for (int pads : {0, 1, 2}) {
    PadsPresent present(pads);
    OpenPad();
    // With one pad present the handheld build expects false and a desktop build true; with none,
    // both expect true. HandheldBuild is fixed when the program is built, so one run covers one of
    // the two columns.
    EXPECT_EQ(KeyboardIsPad(), pads == 0 || !HandheldBuild) << pads << " pads";
  }
  // Unreplaced, it asks SDL: under the dummy drivers there is no pad.
  ASSERT_EQ(systemSeam.countPads, &SDL_NumJoysticks);
  // The last PadsPresent ended with its loop pass, and the assertion above confirms that SDL's own
  // count is back in place before the pad is opened again.
  OpenPad();
  EXPECT_EQ(KeyboardIsPad(), SDL_NumJoysticks() == 0 || !HandheldBuild);
  SDL_Quit();
  RestoreProgramStart();
}

namespace {

// Every queued event through the intake, as "type:button" or "type:key".
std::vector<std::string> TakeThroughIntake() {
  std::vector<std::string> seen;
  SDL_Event event;
  // Polling ends the loop as soon as NextEvent has nothing more to give, so events must be queued
  // before this helper is called. It empties the queue, which lets the caller's next pass start
  // with none left over.
  while (NextEvent(&event, EventWait::Poll)) {
    // These flags choose which member of the event union may be read; an event that is neither
    // kind is written with the value 0.
    const bool button = event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP;
    const bool key = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
    // A press of A, whose code is 12, becomes "10:12" under SDL 1.2's numbering, and a quit
    // becomes "12:0".
    seen.push_back(std::to_string(event.type) + ":" +
                   std::to_string(button ? event.jbutton.button
                                  : key  ? event.key.keysym.sym
                                         : 0));
  }
  return seen;
}

// Builds an expected entry in the same form as TakeThroughIntake, so that whole lists can be
// compared and a failure prints both.
std::string Seen(Uint8 type, int value) {
  return std::to_string(type) + ":" + std::to_string(value);
}

}  // namespace

// On a desktop both passes expect the pad press, the converted SDLK_4 and the quit. On the
// handheld the pass without a pad gets the F11 press as ENTER besides, and the pass with a pad
// gets both keys unconverted.
TEST(NextEvent, TakesEveryEventWithTheKeyboardAsThePadWhereItPlays) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  ASSERT_NE(OpenScreen(16, 0), nullptr) << SDL_GetError();
  for (int pads : {0, 1}) {
    PadsPresent present(pads);
    OpenPad();
    PushPadEvent(A, true);
    PushKeyEvent(SDLK_4, true);
    PushKeyEvent(SDLK_F11, true);  // full screen on a desktop, where it reaches no game
    PushQuitEvent();
    // Must be asked after OpenPad, which settles the answer for this number of pads.
    const bool keysPlay = KeyboardIsPad();
    std::vector<std::string> expected = {
        Seen(SDL_JOYBUTTONDOWN, A),
        keysPlay ? Seen(SDL_JOYBUTTONDOWN, A) : Seen(SDL_KEYDOWN, SDLK_4)};
    // F11 is outside the key table, so where it is not taken for full screen it follows the
    // general rule for unknown keys.
    if (HandheldBuild) {
      expected.push_back(keysPlay ? Seen(SDL_JOYBUTTONDOWN, ENTER) : Seen(SDL_KEYDOWN, SDLK_F11));
    }
    expected.push_back(Seen(SDL_QUIT, 0));
    EXPECT_EQ(TakeThroughIntake(), expected) << pads << " pads";
  }
  SDL_Quit();
  RestoreProgramStart();
}

// Pad events carry these numbers in jbutton.button, so they cannot be renumbered freely. Inserting
// a code between two of those pinned here shifts a later one and fails the case. PadButtonCount is
// one past ENTER, 18 + 1 = 19, and so fits as the size of an array indexed by button.
TEST(PadButton, CodesAreTheSdlButtonNumbers) {
  EXPECT_EQ(UP, 0);
  EXPECT_EQ(UPRIGHT, 7);
  EXPECT_EQ(START, 8);
  EXPECT_EQ(A, 12);
  EXPECT_EQ(VOLUP, 16);
  EXPECT_EQ(VOLDOWN, 17);
  EXPECT_EQ(ENTER, 18);
  EXPECT_EQ(PadButtonCount, 19);
}

// A failed assertion in SetUp makes the framework skip the test body but still run TearDown, so
// SDL_Quit is reached either way.
class OpenScreenTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
  void TearDown() override { SDL_Quit(); }
};

// The three modes are opened one after another in a single SDL session, so a change of flags on an
// open screen is covered too. The screen surface belongs to SDL, which is why none is freed here.
TEST_P(OpenScreenTest, OpensThe320x240ModeAtTheDepthAsked) {
  const int depth = GetParam();
  // The flags the games use: none (32-bit), hardware double buffer (16-bit), full screen.
  const Uint32 gameFlags[] = {0, SDL_HWSURFACE | SDL_DOUBLEBUF, SDL_FULLSCREEN};
  for (Uint32 flags : gameFlags) {
    SDL_Surface* screen = OpenScreen(depth, flags);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    EXPECT_EQ(screen->w, ScreenWidth);
    EXPECT_EQ(screen->h, ScreenHeight);
    // The depth must be exactly the one asked for, not the nearest the display offers.
    EXPECT_EQ(screen->format->BitsPerPixel, depth);
  }
}

// Each depth is a case with its own SDL session: two depths with three sets of flags make six
// openings.
INSTANTIATE_TEST_SUITE_P(Depths, OpenScreenTest, ::testing::Values(16, 32));

// SDL_Init is not called first, so the failure has to come out of OpenScreen itself. The driver
// name must be in the environment before that call, because SDL reads it when video starts.
TEST(OpenScreen, FailsWithAReasonWhenThereIsNoVideoDevice) {
  ScopedEnvironmentVariable noVideo("SDL_VIDEODRIVER", "no-such-driver");
  SDL_Surface* screen = OpenScreen(16, 0);
  EXPECT_EQ(screen, nullptr);
  EXPECT_STRNE(SDL_GetError(), "");
  SDL_Quit();
}

TEST(OpenAudio, OpensTheMixerWithTheHandheldsParameters) {
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(OpenAudio(), 0) << Mix_GetError();
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // Mix_QuerySpec returns 0 when the mixer is closed and then leaves nothing worth comparing,
  // hence the fatal check. It reports what was really opened: 22050 samples of 2 bytes on 2
  // channels, or 88200 bytes a second.
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  EXPECT_EQ(rate, 22050);
  EXPECT_EQ(format, AUDIO_S16LSB);
  EXPECT_EQ(channels, 2);
  Mix_CloseAudio();
  SDL_Quit();
}

TEST(OpenAudio, ReportsFailureWithANegativeValue) {
  // Without SDL's audio subsystem started by a working driver the mixer cannot open.
  ScopedEnvironmentVariable noAudio("SDL_AUDIODRIVER", "no-such-driver");
  // With no subsystem asked for, this succeeds despite the driver name, so the failure belongs to
  // OpenAudio alone.
  ASSERT_EQ(SDL_Init(0), 0);
  EXPECT_LT(OpenAudio(), 0);
  SDL_Quit();
}

TEST(OpenPad, GivesNullWhenNoPadIsPresent) {
  ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "this machine has a joystick";
  EXPECT_EQ(OpenPad(), nullptr);
  SDL_Quit();
}

TEST(StartSdl, WithoutASoundDeviceTheGameStartsAndTheAudioOpenFails) {
  // Without a video device the classic SDL 1.2 refuses SDL_Init, sdl12-compat the video mode:
  // either way no screen.
  const struct {
    const char* what;
    const char* video;
    const char* audio;
    bool screen, audioOpens;
  } cases[] = {
      {"both devices", "dummy", "dummy", true, true},
      {"no sound device", "dummy", "no-such-driver", true, false},
      {"no video device", "no-such-driver", "dummy", false, false},
  };
  // Each start in a child of its own: after a start that failed, sdl12-compat keeps state
  // that drops the events of a later start in the same process.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The child can hand back just a small number, so the two results travel as bits: 1 for the
    // screen, 2 for the audio. The rows therefore expect 3, 1 and 0.
    const ChildResult child = RunInChild([&] {
      setenv("SDL_VIDEODRIVER", c.video, 1);
      setenv("SDL_AUDIODRIVER", c.audio, 1);
      // The row without a sound device needs this to be 0 although audio is among the subsystems
      // asked for: a silent machine must still get its screen.
      const bool started = StartSdl(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) == 0;
      const bool screen = started && OpenScreen(16, 0) != nullptr;
      const bool audioOpens = screen && OpenAudio() == 0;
      // SDL's reason is printed before the clean-up calls below can replace it, and reaches the
      // parent as child.output.
      printf("%s\n", screen ? "" : SDL_GetError());
      Mix_CloseAudio();
      SDL_Quit();
      return (screen ? 1 : 0) | (audioOpens ? 2 : 0);
    });
    // Must come before the bits are read: a negative status such as -1 has both of them set and
    // would pass for success.
    ASSERT_GE(child.exitStatus, 0) << "the start crashed";
    EXPECT_EQ((child.exitStatus & 1) != 0, c.screen) << child.output;
    // Without a screen the audio was never tried, so its bit says nothing.
    if (c.screen) {
      EXPECT_EQ((child.exitStatus & 2) != 0, c.audioOpens);
    }
  }
}
