// Marks the frames that scripts/frame-costs counts. A frame-cost driver steps a game through
// its screens under callgrind (collecting from exec on); each counted frame is zeroed before
// and dumped after under the name "<kind>|<label>", so one dump holds one frame's
// instructions. The tool groups the dumps by label and holds each kind to its budget. Outside
// valgrind the requests do nothing.
#pragma once

#include <valgrind/callgrind.h>

#include <string>
#include <utility>

namespace framecost {

// What a counted stretch is, and so which budget the tool holds it to.
enum class Kind {
  StartUp,  // exec up to the end of the game's start-up: listed with the first frame
  Load,     // a frame that loads files: listed, held to no budget
  First,    // the first frame of a screen
  Steady,   // any later frame of a screen
  Fade,     // a splash frame while the next picture fades in
  Text,     // a frame that renders its lines of text anew every time
  Tick,     // one game tick of a game driven by a timer
  Present,  // the desktop window's present: the frame scaled into the window
};

inline const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::StartUp: return "start-up";
    case Kind::Load: return "load";
    case Kind::First: return "first";
    case Kind::Steady: return "steady";
    case Kind::Fade: return "fade";
    case Kind::Text: return "text";
    case Kind::Tick: return "tick";
    case Kind::Present: return "present";
  }
  return "?";
}

inline std::string DumpName(Kind kind, const std::string& label) {
  return std::string(KindName(kind)) + "|" + label;
}

// Dumps what ran since exec: the start-up, ended where the game's own start-up returns.
inline void CountStartUp(const std::string& label) {
  const std::string name = DumpName(Kind::StartUp, label);
  CALLGRIND_DUMP_STATS_AT(name.c_str());
}

// Runs `frame` as one counted frame. The name is made before counting starts, so the count
// holds the frame and nothing of the bookkeeping.
template <typename Frame>
void Count(Kind kind, const std::string& label, Frame&& frame) {
  const std::string name = DumpName(kind, label);
  CALLGRIND_ZERO_STATS;
  std::forward<Frame>(frame)();
  CALLGRIND_DUMP_STATS_AT(name.c_str());
}

// One counted frame whose kind shows only once it has run: `isKindA()`, asked after the
// frame, picks kindA, else kindB.
template <typename Frame, typename Test>
void CountWithKindAfter(const std::string& label, Kind kindA, Kind kindB, Frame&& frame,
                        Test&& isKindA) {
  const std::string nameA = DumpName(kindA, label), nameB = DumpName(kindB, label);
  CALLGRIND_ZERO_STATS;
  std::forward<Frame>(frame)();
  CALLGRIND_DUMP_STATS_AT(std::forward<Test>(isKindA)() ? nameA.c_str() : nameB.c_str());
}

}  // namespace framecost
