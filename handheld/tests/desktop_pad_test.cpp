// Desktop pads and F11, through events pushed into SDL as a pad would send them and taken
// through the intake: the desktop back-end turns them into the handheld's pad codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop.h"
#include "handheld.h"
#include "harness.h"
#include "program_state.h"

namespace {

// A pad button event as the game sees it: "+CODE" for a press, "-CODE" for a release.
std::string Describe(const SDL_Event& event) {
  const char* names[] = {"UP",      "UPLEFT", "LEFT",   "DOWNLEFT", "DOWN", "DOWNRIGHT", "RIGHT",
                         "UPRIGHT", "START",  "SELECT", "L",        "R",    "A",         "B",
                         "X",       "Y",      "VOLUP",  "VOLDOWN",  "ENTER"};
  const bool down = event.type == SDL_JOYBUTTONDOWN;
  if (!down && event.type != SDL_JOYBUTTONUP) return "event " + std::to_string(event.type);
  const int code = event.jbutton.button;
  return (down ? "+" : "-") + std::string(code < PadButtonCount ? names[code] : "?");
}

// Everything queued, as a game's event pass takes it.
std::vector<std::string> TakeAll() {
  std::vector<std::string> seen;
  SDL_Event event;
  while (NextEvent(&event, EventWait::Poll)) seen.push_back(Describe(event));
  return seen;
}

void PushHat(Uint8 value) {
  SDL_Event event = {};
  event.type = SDL_JOYHATMOTION;
  event.jhat.type = SDL_JOYHATMOTION;
  event.jhat.hat = 0;
  event.jhat.value = value;
  SDL_PushEvent(&event);
}

void PushAxis(Uint8 axis, Sint16 value) {
  SDL_Event event = {};
  event.type = SDL_JOYAXISMOTION;
  event.jaxis.type = SDL_JOYAXISMOTION;
  event.jaxis.axis = axis;
  event.jaxis.value = value;
  SDL_PushEvent(&event);
}

using Seen = std::vector<std::string>;

class DesktopPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    ASSERT_NE(OpenScreen(16, 0), nullptr) << SDL_GetError();
    StartDesktopPad(DefaultPadLayout());
  }
  void TearDown() override {
    StopDesktopPad();
    SDL_Quit();
    RestoreProgramStart();  // the keyboard as the pad, after OpenPad
  }
};

}  // namespace

TEST_F(DesktopPadTest, TheHatGivesTheEightStickCodesAndReleasesTheOldOneOnEveryChange) {
  const struct {
    Uint8 hat;
    Seen seen;
  } steps[] = {
      {SDL_HAT_UP, {"+UP"}},
      {SDL_HAT_RIGHTUP, {"-UP", "+UPRIGHT"}},
      {SDL_HAT_RIGHT, {"-UPRIGHT", "+RIGHT"}},
      {SDL_HAT_RIGHTDOWN, {"-RIGHT", "+DOWNRIGHT"}},
      {SDL_HAT_DOWN, {"-DOWNRIGHT", "+DOWN"}},
      {SDL_HAT_LEFTDOWN, {"-DOWN", "+DOWNLEFT"}},
      {SDL_HAT_LEFT, {"-DOWNLEFT", "+LEFT"}},
      {SDL_HAT_LEFTUP, {"-LEFT", "+UPLEFT"}},
      {SDL_HAT_LEFTUP, {}},  // no change, nothing for the game
      {SDL_HAT_CENTERED, {"-UPLEFT"}},
      {SDL_HAT_CENTERED, {}},
  };
  for (const auto& step : steps) {
    PushHat(step.hat);
    EXPECT_EQ(TakeAll(), step.seen) << "hat " << int(step.hat);
  }
}

TEST_F(DesktopPadTest, TheFirstTwoAxesGiveTheStickOutsideADeadZoneOfAThird) {
  const Sint16 edge = StickDeadZone;  // the first value that counts
  const struct {
    Sint16 x, y;
    const char* code;  // held afterwards; null: none
  } cases[] = {
      {0, 0, nullptr},
      {edge - 1, 0, nullptr},
      {0, static_cast<Sint16>(-(edge - 1)), nullptr},
      {edge, 0, "RIGHT"},
      {-32768, 0, "LEFT"},
      {0, 32767, "DOWN"},
      {0, static_cast<Sint16>(-edge), "UP"},
      {20000, -20000, "UPRIGHT"},
      {-20000, 20000, "DOWNLEFT"},
      {32767, 32767, "DOWNRIGHT"},
      {-32768, -32768, "UPLEFT"},
      {static_cast<Sint16>(edge - 1), 32767,
       "DOWN"},  // a nudge inside the dead zone is no diagonal
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    PushAxis(0, c.x);
    PushAxis(1, c.y);
    const Seen moved = TakeAll();
    // From the centre: at most a press on the way (x first) and the press of the result.
    ASSERT_FALSE(moved.size() > 3) << ::testing::PrintToString(moved);
    if (c.code) {
      EXPECT_EQ(moved.back(), std::string("+") + c.code) << ::testing::PrintToString(moved);
    } else {
      EXPECT_TRUE(moved.empty()) << ::testing::PrintToString(moved);
    }
    PushAxis(0, 0);
    PushAxis(1, 0);
    const Seen back = TakeAll();
    // Back at the centre, every press seen has been released.
    int held = 0;
    for (const std::string& e : moved) held += e[0] == '+' ? 1 : -1;
    for (const std::string& e : back) held += e[0] == '+' ? 1 : -1;
    EXPECT_EQ(held, 0) << ::testing::PrintToString(moved) << ::testing::PrintToString(back);
  }
  // Other axes (a second stick, triggers) reach no game.
  PushAxis(2, 32767);
  PushAxis(3, -32768);
  EXPECT_EQ(TakeAll(), Seen{});
}

TEST_F(DesktopPadTest, TheHatOutranksTheAxes) {
  PushAxis(0, -32768);
  EXPECT_EQ(TakeAll(), (Seen{"+LEFT"}));
  PushHat(SDL_HAT_DOWN);
  EXPECT_EQ(TakeAll(), (Seen{"-LEFT", "+DOWN"}));
  PushHat(SDL_HAT_CENTERED);  // the axis still points left
  EXPECT_EQ(TakeAll(), (Seen{"-DOWN", "+LEFT"}));
  PushAxis(0, 0);
  EXPECT_EQ(TakeAll(), (Seen{"-LEFT"}));
}

TEST_F(DesktopPadTest, ButtonsTakeTheirLayoutsPadCodes) {
  const struct {
    int button;
    const char* code;  // null: the button does nothing
  } cases[] = {{0, "A"},      {1, "B"},      {2, "X"},      {3, "Y"},     {4, "L"},
               {5, "R"},      {6, "SELECT"}, {7, "START"},  {8, nullptr}, {9, "ENTER"},
               {10, nullptr}, {31, nullptr}, {200, nullptr}};
  for (const auto& c : cases) {
    PushPadEvent(c.button, true);
    PushPadEvent(c.button, false);
    const Seen expected =
        c.code ? Seen{std::string("+") + c.code, std::string("-") + c.code} : Seen{};
    EXPECT_EQ(TakeAll(), expected) << "button " << c.button;
  }
  // Another layout: the Nintendo-style swap of A/B and X/Y, nothing on 2.
  PadLayout layout;
  std::string error;
  ASSERT_TRUE(ParsePadLayout("B,A,,X,L,R,SELECT,START", &layout, &error)) << error;
  StartDesktopPad(layout);
  for (int button : {0, 1, 2, 3}) {
    PushPadEvent(button, true);
  }
  EXPECT_EQ(TakeAll(), (Seen{"+B", "+A", "+X"}));
}

TEST(PadLayout, NamesEveryPadButtonAndRefusesUnknownOnesInOneLine) {
  PadLayout layout;
  std::string error;
  ASSERT_TRUE(ParsePadLayout("UPLEFT,VOLUP,VOLDOWN,ENTER,,START", &layout, &error)) << error;
  const int expected[] = {UPLEFT, VOLUP, VOLDOWN, ENTER, NoPadButton, START, NoPadButton};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(layout.padButton[i], expected[i]) << "button " << i;

  const struct {
    const char* text;
    const char* named;  // what the one-line reason must name
  } bad[] = {{"A,B,JUMP", "'JUMP'"},
             {"a,b", "'a'"},
             {"A ,B", "'A '"},
             {"A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A", "32"}};
  for (const auto& c : bad) {
    PadLayout untouched = DefaultPadLayout();
    error.clear();
    EXPECT_FALSE(ParsePadLayout(c.text, &untouched, &error)) << c.text;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(untouched.padButton[0], A) << "a refused layout changes nothing";
  }
}

TEST_F(DesktopPadTest, F11IsTheDesktopsAndReachesNoGame) {
  PushKeyEvent(SDLK_F11, true);
  PushKeyEvent(SDLK_F11, false);
  PushKeyEvent(SDLK_F2, true);
  OpenPad();  // the keyboard plays as the pad, as in a game
  EXPECT_EQ(TakeAll(), Seen{"+VOLUP"});
  // Under the dummy driver there is no window to make full screen.
  EXPECT_FALSE(CurrentWindowLayout().fullScreen);
}

TEST(DesktopPad, WithoutOneJoystickEventsAreTheHandheldsOwn) {
  // No desktop pad started (as with no joystick, and always on the handheld): a pushed
  // button is the handheld's code and motion events stay what they are.
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  PushPadEvent(UP, true);
  PushPadEvent(START, false);
  PushHat(SDL_HAT_UP);
  PushAxis(0, 32767);
  EXPECT_EQ(TakeAll(), (Seen{"+UP", "-START", "event " + std::to_string(SDL_JOYHATMOTION),
                             "event " + std::to_string(SDL_JOYAXISMOTION)}));
  SDL_Quit();
}
