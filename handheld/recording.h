// The recording file: everything a game took from outside during one run, and hashes of what
// it presented. Plain text, one record a line, so a person can read it and a bug report can
// carry it:
//
//   gp2x-games recording 1        format and its version
//   game blockdrop                the game that made it
//   version 1.0                   the games' version (for the reader; not checked)
//   hash-every 1                  a frame hash is noted every this many presented frames
//   e 120 down 12                 an event, at presented frame 120 (blockdrop: before tick
//                                 120): pad button 12 pressed; also "up B", "keydown SYM",
//                                 "keyup SYM" (SDL key symbols) and "quit"
//   t 40                          a clock reading: milliseconds since the previous one (the
//                                 first: since 0), in the order the game read the clock
//   w 1767000000                  a reading of the calendar time, in seconds
//   s 3141592                     a seed the game gave the random generator
//   h 125 9f3a61c2d04e8b17        the hash of presented frame 125 (64-bit FNV-1a of its rows)
//   end 2017 51aa09c3e2f47d60     the run ended after 2017 presented frames; the last one's hash
//
// Each kind is read back in its own order, so events, clock readings and seeds of two threads
// may lie interleaved in the file as they happened.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

constexpr const char* RecordingMagic = "gp2x-games recording";
constexpr int RecordingFormat = 1;
constexpr unsigned RecordingHashEvery = 1;  // every frame: a change in any one is seen

struct RecordedEvent {
  Uint32 at = 0;  // presented frames (blockdrop: ticks) before it was taken
  SDL_Event event = {};
};

struct FrameHash {
  Uint32 frame = 0;
  uint64_t hash = 0;
};

struct Recording {
  std::string game, version;
  unsigned hashEvery = RecordingHashEvery;
  std::vector<RecordedEvent> events;
  std::vector<Uint32> clock;
  std::vector<long long> times;
  std::vector<unsigned> seeds;
  std::vector<FrameHash> hashes;
  FrameHash end;
};

// Reads a whole recording of `game`. False with the reason in one line in `error` (without the
// file's name) for another game's recording, another format version or a damaged file.
bool ReadRecording(std::istream& in, const std::string& game, Recording* recording,
                   std::string* error);

// The lines a recording is written with, each ending in a newline.
std::string HeaderLines(const std::string& game, const std::string& version, unsigned hashEvery);
// An event the games act on (pad button, key, quit); empty for any other event.
std::string EventLine(Uint32 at, const SDL_Event& event);
std::string ClockLine(Uint32 sincePrevious);
std::string TimeLine(long long seconds);
std::string SeedLine(unsigned seed);
std::string HashLine(const FrameHash& hash);
std::string EndLine(const FrameHash& last);

// The hash of a frame's pixels: its rows' bytes, without the padding at their ends and
// without the bits of a pixel that no colour mask covers.
uint64_t FrameHashOf(SDL_Surface* frame);
std::string HashText(uint64_t hash);
