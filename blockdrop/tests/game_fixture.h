// What blockdrop's tests share: a reset of the game's globals, wells written and read as
// rows of text, a fixed clock, and a game started under SDL's dummy drivers.
#pragma once

#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "blockdrop.h"
#include "handheld.h"
#include "harness.h"
#include "program_state.h"
#include "seams.h"

inline Uint32 FixedClock() { return 7; }
inline void NoSystemMenu(const char*, const char*) {}

// Ticks run so far, when afterTick is CountTick. A thread that reads a count above zero
// (acquire) also sees everything done before the tick started, SDL start-up included.
inline std::atomic<unsigned> ticksDone{0};
inline void CountTick() { ticksDone.fetch_add(1, std::memory_order_release); }

// A pad event as the event loop receives it.
inline SDL_Event PadEvent(int button, bool pressed) {
  SDL_Event event = {};
  event.type = pressed ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
  event.jbutton.type = event.type;
  event.jbutton.button = static_cast<Uint8>(button);
  event.jbutton.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  return event;
}

// The program back as it started (testharness: the system seam, the environment, the
// tick hook noted below), then every global at the value the tests start from: both wells
// empty and bordered, every button up, the clock fixed and the system menu never executed.
inline const bool tickHookKept = (KeepAtProgramStart(afterTick), true);
inline void ResetGame() {
  RestoreProgramStart();
  ClearWells();
  for (int p = 0; p < 2; ++p) {
    block[2 * p] = block[2 * p + 1] = 1;
    rotate[p] = 0;
    mx[p] = ox[p] = 4;
    my[p] = oy[p] = 0;
  }
  for (int button = 0; button < PadButtonCount; ++button) KeyUp(PadEvent(button, false));
  done = 0;
  moveX = 0;
  moveY = 0;
  moveX2 = 0;
  moveY2 = 0;
  _wayIs = 0;
  _VOLUME = 127;
  systemSeam.ticks = FixedClock;
  systemSeam.exec = NoSystemMenu;
}

// Playing rows `top` onwards of well p from text: '.' empty, '1' to '7' a piece kind.
inline void SetRows(int p, int top, const std::vector<std::string>& rows) {
  for (size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < 10; ++c) {
      const char ch = rows[r][c];
      pan[216 * p + 12 * (top + static_cast<int>(r) + 1) + c + 1] =
          ch == '.' ? 0 : static_cast<Uint8>(ch - '0');
    }
  }
}

// The 16 playing rows of well p as text, in SetRows' notation ('?' for any other value).
inline std::vector<std::string> Rows(int p) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 16; ++r) {
    std::string row;
    for (int c = 1; c <= 10; ++c) {
      const Uint8 v = pan[216 * p + 12 * r + c];
      row += v == 0 ? '.' : (v <= 9 ? static_cast<char>('0' + v) : '?');
    }
    rows.push_back(row);
  }
  return rows;
}

// Sixteen rows: `filled` at the bottom, empty above.
inline std::vector<std::string> WellOf(const std::vector<std::string>& filled) {
  std::vector<std::string> rows(16 - filled.size(), "..........");
  rows.insert(rows.end(), filled.begin(), filled.end());
  return rows;
}

// Puts player p's current piece at (x, y) and into its well, as between two ticks.
inline void PlacePiece(int p, int kind, int rotation, int x, int y) {
  block[2 * p] = static_cast<Uint8>(kind);
  rotate[p] = static_cast<Sint8>(rotation);
  mx[p] = ox[p] = static_cast<Sint16>(x);
  my[p] = oy[p] = static_cast<Sint16>(y);
  const Sint8* cells = &_Block[2 * (16 * (kind - 1) + 4 * rotation)];
  for (int i = 0; i < 4; ++i) {
    pan[216 * p + 12 * (y / 50 + cells[2 * i + 1] + 1) + x + cells[2 * i] + 1] =
        static_cast<Uint8>(kind);
  }
}

// Queued, then taken as the event loop takes it, through handheld's intake (the keyboard as
// the pad, a desktop's F11), and handled. Needs SDL's video started, for its event queue.
inline void TakeAndHandle(const SDL_Event& event) {
  SDL_Event queued = event;
  SDL_PushEvent(&queued);
  SDL_Event taken;
  while (NextEvent(&taken, EventWait::Poll)) HandleEvent(taken);
}

inline void Press(int button) { HandleEvent(PadEvent(button, true)); }
inline void Release(int button) { HandleEvent(PadEvent(button, false)); }

// Frees the decoded pictures that Init and Start leave behind.
inline void FreePictures() {
  for (SDL_Surface** picture : {&image, &back, &digit, &Kerv}) {
    if (*picture) SDL_FreeSurface(*picture);
    *picture = nullptr;
  }
}

// Undoes what Init opened: the pictures, the mixer and SDL. SDL_Quit alone leaves the mixer
// open, so the next Init in this process would find it open even without a sound device.
// Closing keeps the mixer's channel count, and Mix_Volume(-1, ...) on the closed mixer would
// walk channels that are gone: with no channels left it is as before the first Init.
inline void CloseGame() {
  FreePictures();
  Mix_AllocateChannels(0);
  Mix_CloseAudio();
  SDL_Quit();
}

// Rules only: no SDL needed.
class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGame(); }
};

// The game started as the program starts it, under the dummy video and audio drivers.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    ASSERT_EQ(Init(), 1) << SDL_GetError();
    ResetGame();
  }
  void TearDown() override {
    StopTick();
    CloseGame();
    screen = nullptr;
  }
};

inline bool operator!=(const Rgb& a, const Rgb& b) { return !(a == b); }
inline void PrintTo(const Rgb& c, std::ostream* out) {
  *out << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}

// An 8-bit colour as it reads back from the 16-bit screen.
inline Rgb On565(Rgb c) {
  const Uint32 pixel = SDL_MapRGB(screen->format, c.r, c.g, c.b);
  Rgb back;
  SDL_GetRGB(pixel, screen->format, &back.r, &back.g, &back.b);
  return back;
}
