// The recording file: what is written reads back, and every file that cannot be replayed is
// refused with one line.
#include "recording.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The pad number stays 0, which is also what the reader must give back.
SDL_Event Button(Uint8 type, int button) {
  SDL_Event event = {};
  event.type = type;
  event.jbutton.type = type;
  event.jbutton.button = static_cast<Uint8>(button);
  event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return event;
}

// Fills in no more than the type and the key symbol, the two things compared after reading.
SDL_Event Key(Uint8 type, SDLKey sym) {
  SDL_Event event = {};
  event.type = type;
  event.key.type = type;
  event.key.keysym.sym = sym;
  return event;
}

// A whole recording as a game writes it, its lines of two threads interleaved.
std::string Written() {
  // A quit carries no value, so its line has just the frame and the kind.
  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  return HeaderLines("blockdrop", "1.0", 25) + ClockLine(1500) + SeedLine(3141592) +
         EventLine(0, Button(SDL_JOYBUTTONDOWN, 12)) + ClockLine(40) + TimeLine(1767000000) +
         EventLine(3, Button(SDL_JOYBUTTONUP, 12)) + EventLine(3, Key(SDL_KEYDOWN, SDLK_a)) +
         ClockLine(static_cast<Uint32>(-20)) + HashLine({25, 0x0123456789abcdefull}) +
         EventLine(30, Key(SDL_KEYUP, SDLK_a)) + EventLine(31, quit) +
         EndLine({31, 0xfedcba9876543210ull});
}

// The default game is the one Written names, so a caller passes another just to provoke the
// mismatch.
bool Read(const std::string& text, Recording* recording, std::string* error,
          const std::string& game = "blockdrop") {
  std::istringstream in(text);
  return ReadRecording(in, game, recording, error);
}

}  // namespace

// The reader sorts the interleaved lines into one list for each kind and keeps the file's order
// within a list. The order between kinds is not kept, so a clock reading cannot be placed relative
// to an event afterwards.
TEST(Recording, WhatIsWrittenReadsBackKindByKind) {
  Recording r;
  std::string error;
  ASSERT_TRUE(Read(Written(), &r, &error)) << error;
  EXPECT_EQ(r.game, "blockdrop");
  EXPECT_EQ(r.version, "1.0");
  EXPECT_EQ(r.hashEvery, 25u);
  // Clock lines hold the time since the previous reading; a clock may go back.
  EXPECT_EQ(r.clock, (std::vector<Uint32>{1500, 1540, 1520}));
  EXPECT_EQ(r.seeds, std::vector<unsigned>{3141592});
  EXPECT_EQ(r.times, std::vector<long long>{1767000000});
  // Fatal, because the loop below runs over the events read and indexes a table of five rows; a
  // sixth event would run past its end.
  ASSERT_EQ(r.events.size(), 5u);
  const struct {
    Uint32 at;
    Uint8 type;
    int value;  // button, key or nothing
  } expected[] = {{0, SDL_JOYBUTTONDOWN, 12},
                  {3, SDL_JOYBUTTONUP, 12},
                  {3, SDL_KEYDOWN, SDLK_a},
                  {30, SDL_KEYUP, SDLK_a},
                  {31, SDL_QUIT, 0}};
  for (size_t i = 0; i < r.events.size(); ++i) {
    const SDL_Event& e = r.events[i].event;
    EXPECT_EQ(r.events[i].at, expected[i].at) << i;
    EXPECT_EQ(e.type, expected[i].type) << i;
    // The type decides which union member holds the value. A quit matches neither branch, so the 0
    // in its row is not compared.
    if (e.type == SDL_JOYBUTTONDOWN || e.type == SDL_JOYBUTTONUP) {
      EXPECT_EQ(e.jbutton.button, expected[i].value) << i;
      EXPECT_EQ(e.jbutton.which, 0) << i;
      EXPECT_EQ(e.jbutton.state, e.type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED) << i;
    }
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
      EXPECT_EQ(e.key.keysym.sym, expected[i].value) << i;
    }
  }
  // Fatal as well, since the first element is read next.
  ASSERT_EQ(r.hashes.size(), 1u);
  EXPECT_EQ(r.hashes[0].frame, 25u);
  EXPECT_EQ(r.hashes[0].hash, 0x0123456789abcdefull);
  EXPECT_EQ(r.end.frame, 31u);
  EXPECT_EQ(r.end.hash, 0xfedcba9876543210ull);
}

// An empty string adds no line when it is appended, so a writer can pass any event through without
// filtering first.
TEST(Recording, EventsTheGamesIgnoreAreNotWritten) {
  SDL_Event motion = {};
  motion.type = SDL_MOUSEMOTION;
  EXPECT_EQ(EventLine(4, motion), "");
}

TEST(Recording, AFileThatCannotBeReplayedIsRefusedWithItsReason) {
  const std::string good = Written();
  const std::string header = HeaderLines("blockdrop", "1.0", 25);
  // Splitting off the header lets a bad line be put in front of an otherwise good body that still
  // has its end line. The bad line is then the one reason left to refuse the text.
  const std::string body = good.substr(header.size());
  const struct {
    const char* what;
    std::string text;
    std::string game;
    const char* reason;
  } cases[] = {
      {"empty", "", "blockdrop", "not a recording of these games"},
      {"a picture", "\x89PNG\r\n", "blockdrop", "not a recording of these games"},
      {"another game's", good, "sepulcrino", "a recording of blockdrop, not of sepulcrino"},
      {"another format", "gp2x-games recording 2\n" + good.substr(good.find('\n') + 1), "blockdrop",
       "a recording in format 2; this program reads format 1"},
      {"no game line", "gp2x-games recording 1\nversion 1\n", "blockdrop",
       "damaged: no game named in its header"},
      {"no hash interval", "gp2x-games recording 1\ngame blockdrop\nversion 1\n", "blockdrop",
       "damaged header"},
      {"cut short", good.substr(0, good.rfind("end")), "blockdrop",
       "damaged: it stops before its end line"},
      {"a garbled line", header + "t 40\nx 1\n" + body, "blockdrop", "damaged at line 6"},
      {"a button out of range", header + "e 1 down 256\n" + body, "blockdrop", "damaged at line 5"},
      {"an event back in time", header + "e 5 down 1\ne 4 up 1\n" + body, "blockdrop",
       "damaged at line 6"},
      {"a short hash", header + "h 25 1234\n" + body, "blockdrop", "damaged at line 5"},
      {"more after the end", good + "t 40\n", "blockdrop", "damaged at line 17"},
      {"a trailing word", header + "s 5 6\n" + body, "blockdrop", "damaged at line 5"},
  };
  for (const auto& c : cases) {
    Recording r;
    std::string error;
    EXPECT_FALSE(Read(c.text, &r, &error, c.game)) << c.what;
    EXPECT_EQ(error, c.reason) << c.what;
  }
}

// Every colour bit of every pixel counts; the padding at a row's end and the bits no mask
// covers (libraries leave different things there) do not.
TEST(Recording, TheFrameHashSeesEveryColourBitAndNothingElse) {
  // The four masks are those given to SDL for the surface. changedByte counts from the least
  // significant byte of the pixel's value, not from its address.
  struct Case {
    const char* what;
    int bits;
    Uint32 r, g, b, a;
    int changedByte;  // in the last pixel of the first row
    bool counts;
  };
  const Case cases[] = {
      {"16-bit, a colour bit", 16, 0xF800, 0x07E0, 0x001F, 0, 1, true},
      {"32-bit, a colour byte", 32, 0xFF0000, 0x00FF00, 0x0000FF, 0, 2, true},
      {"32-bit without alpha, its unused byte", 32, 0xFF0000, 0x00FF00, 0x0000FF, 0, 3, false},
      {"32-bit with alpha, the alpha byte", 32, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000, 3, true},
      {"15-bit, the unused top bit", 16, 0x7C00, 0x03E0, 0x001F, 0, 1, false},
      {"24-bit, any byte", 24, 0xFF0000, 0x00FF00, 0x0000FF, 0, 2, true},
  };
  for (const Case& c : cases) {
    SDL_Surface* frame = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 2, c.bits, c.r, c.g, c.b, c.a);
    ASSERT_NE(frame, nullptr) << c.what;
    const int size = frame->format->BytesPerPixel;
    // The channels get different values, and the whole surface is set, before the first hash is
    // taken.
    SDL_FillRect(frame, nullptr, SDL_MapRGBA(frame->format, 0x12, 0x34, 0x56, 0x78));
    Uint8* pixels = static_cast<Uint8*>(frame->pixels);
    const uint64_t before = FrameHashOf(frame);
    // Not every format has padding: three 16-bit pixels take 6 bytes, which leaves 2 where rows
    // are rounded up to a multiple of four, while three 32-bit pixels take 12 and leave none.
    if (frame->pitch > 3 * size) {
      // The byte stays flipped. That does not disturb the later comparison, because the hash has
      // just been shown not to depend on it.
      pixels[3 * size] ^= 0xFF;  // padding after the first row
      EXPECT_EQ(FrameHashOf(frame), before) << c.what << ": the row padding";
    }
    // Turns the byte's rank within the value into an offset in memory. For a 32-bit pixel, rank 3
    // is at offset 3 on a little-endian machine and at offset 0 on a big-endian one.
    Uint8& changed =
        pixels[2 * size +
               (SDL_BYTEORDER == SDL_LIL_ENDIAN ? c.changedByte : size - 1 - c.changedByte)];
    // 0x81 flips the top and bottom bits of the byte. In the 15-bit row the bottom one is bit 8 of
    // the pixel, which the mask 0x03E0 covers, so there 0x80 flips the unused bit 15 alone.
    changed ^= c.changedByte == 1 && size == 2 && !c.counts ? 0x80 : 0x81;
    EXPECT_EQ(FrameHashOf(frame) != before, c.counts) << c.what;
    SDL_FreeSurface(frame);
  }
  // Three digits are padded with thirteen zeros to the full sixteen. The reader insists on this
  // width, which is why "h 25 1234" is refused above.
  EXPECT_EQ(HashText(0xabcull), "0000000000000abc");
}
