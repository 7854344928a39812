// Recording and replaying a run (the file's format is in recording.h). Everything the game
// takes from outside passes through here while a session runs: events from the intake, clock
// readings, calendar times and random seeds from the system seam, and every presented frame.
// blockdrop presents and reads the clock on its tick thread, so all of it is under one mutex.
#include "session.h"

#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>

#include "backend.h"
#include "recording.h"

#ifndef GAMES_VERSION
#define GAMES_VERSION "unversioned"
#endif

namespace {

struct Session {
  SessionMode mode = SessionMode::None;
  std::string path;
  FILE* out = nullptr;  // Record
  Recording recording;  // Replay, Check
  size_t nextEvent = 0, nextClock = 0, nextTime = 0, nextSeed = 0, nextHash = 0;
  Uint32 lastClock = 0;  // Record: the previous reading, Replay: the last one played back
  Uint32 frames = 0;     // presented frames
  uint64_t lastHash = 0;
  // The tick thread's brackets (blockdrop).
  Uint32 ticks = 0;  // ticks ended
  bool tickRunning = false, ticksStopped = false;
  bool eventInHand = false;  // the main thread handles an event it took
  bool finished = false;
};

Session session;
// Both set before the game starts any thread, and never changed again.
bool active = false;
bool unpaced = false;
std::mutex mutex;
std::condition_variable changed;

void Write(const std::string& line) {
  if (session.out && !line.empty()) fputs(line.c_str(), session.out);
}

// A check that failed: one line, and the program ends at once, from whichever thread.
[[noreturn]] void CheckFails(const std::string& why) {
  fprintf(stderr, "%s: %s\n", session.path.c_str(), why.c_str());
  fflush(nullptr);
  _exit(1);
}

bool Replaying() {
  return session.mode == SessionMode::Replay || session.mode == SessionMode::Check;
}

// A replay whose events have all been handed over goes on with the player's own.
void HandOverWhenDone() {
  if (session.mode == SessionMode::Replay && session.nextEvent == session.recording.events.size()) {
    session.mode = SessionMode::None;
  }
}

void AtExit() { FinishSession(); }

// The tick before which the next recorded event is due; none when there is none left.
bool EventDueBeforeTick() {
  return Replaying() && session.nextEvent < session.recording.events.size() &&
         session.recording.events[session.nextEvent].at <= session.ticks;
}

}  // namespace

bool BeginRecording(const std::string& path, const std::string& game) {
  session.path = path;
  session.out = fopen(path.c_str(), "w");
  if (!session.out) {
    fprintf(stderr, "%s: cannot be written: %s\n", path.c_str(), strerror(errno));
    return false;
  }
  session.mode = SessionMode::Record;
  Write(HeaderLines(game, GAMES_VERSION, RecordingHashEvery));
  active = true;
  atexit(AtExit);
  return true;
}

bool BeginReplay(const std::string& path, const std::string& game, bool check) {
  session.path = path;
  std::ifstream in(path);
  if (!in) {
    fprintf(stderr, "%s: cannot be read: %s\n", path.c_str(), strerror(errno));
    return false;
  }
  std::string error;
  if (!ReadRecording(in, game, &session.recording, &error)) {
    fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  session.mode = check ? SessionMode::Check : SessionMode::Replay;
  unpaced = check;
  active = true;
  atexit(AtExit);
  return true;
}

void FinishSession() {
  std::lock_guard<std::mutex> lock(mutex);
  if (!active || session.finished) return;
  session.finished = true;
  const FrameHash last = {session.frames, session.lastHash};
  if (session.out) {
    Write(EndLine(last));
    fclose(session.out);
    session.out = nullptr;
  }
  if (session.mode != SessionMode::Check) return;
  const FrameHash& end = session.recording.end;
  if (last.frame != end.frame) {
    CheckFails("the game ended after frame " + std::to_string(last.frame) +
               ", the recording after frame " + std::to_string(end.frame));
  }
  if (last.hash != end.hash) CheckFails("frame " + std::to_string(end.frame) + " differs");
  fprintf(stderr, "%s: all %u frames replayed, every hash matches\n", session.path.c_str(),
          end.frame);
}

bool SessionActive() { return active; }

bool SessionNextEvent(SDL_Event* event, EventWait how) {
  std::unique_lock<std::mutex> lock(mutex);
  session.eventInHand = false;
  changed.notify_all();
  HandOverWhenDone();
  if (Replaying()) {
    const auto& events = session.recording.events;
    if (how == EventWait::Poll) {
      lock.unlock();
      // The window's own events are taken and dropped, F11 still acting, until the hand-over.
      SDL_Event live;
      while (TakeLiveEvent(&live, EventWait::Poll)) {
      }
      lock.lock();
      if (session.nextEvent == events.size() || events[session.nextEvent].at > session.frames) {
        return false;
      }
    } else {
      // Handed over before its tick: once every earlier tick has ended, and none runs.
      BackendWait(lock, changed, [&] {
        return session.nextEvent == events.size() || session.ticksStopped ||
               (!session.tickRunning && events[session.nextEvent].at <= session.ticks);
      });
      if (session.nextEvent == events.size()) {
        // A check whose game goes on after its last event: the frame count tells.
        BackendWait(lock, changed, [] { return false; });
      }
    }
    *event = events[session.nextEvent++].event;
    session.eventInHand = how == EventWait::Wait;
    return true;
  }
  const bool recording = session.mode == SessionMode::Record;
  lock.unlock();
  if (!TakeLiveEvent(event, how)) return false;
  if (!recording) return true;
  lock.lock();
  if (how == EventWait::Wait) {
    // Taken between two ticks, never during one, so the tick it precedes is known.
    BackendWait(lock, changed, [] { return !session.tickRunning; });
    session.eventInHand = true;
    Write(EventLine(session.ticks, *event));
  } else {
    Write(EventLine(session.frames, *event));
  }
  return true;
}

Uint32 SessionTicks() {
  std::lock_guard<std::mutex> lock(mutex);
  if (Replaying()) {
    // Past the recorded readings a check keeps the last one; a replay reads the clock again.
    const auto& clock = session.recording.clock;
    if (session.nextClock < clock.size()) return session.lastClock = clock[session.nextClock++];
    return session.mode == SessionMode::Check ? session.lastClock : systemSeam.ticks();
  }
  const Uint32 now = systemSeam.ticks();
  if (session.mode == SessionMode::Record) {
    Write(ClockLine(now - session.lastClock));
    session.lastClock = now;
  }
  return now;
}

void SessionDelay(Uint32 ms) {
  if (!SessionUnpaced()) systemSeam.delay(ms);
}

void SessionSeedRandom(unsigned seed) {
  std::lock_guard<std::mutex> lock(mutex);
  if (Replaying() && session.nextSeed < session.recording.seeds.size()) {
    seed = session.recording.seeds[session.nextSeed++];
  } else if (session.mode == SessionMode::Record) {
    Write(SeedLine(seed));
  }
  systemSeam.seedRandom(seed);
}

time_t SessionTime() {
  std::lock_guard<std::mutex> lock(mutex);
  if (Replaying() && session.nextTime < session.recording.times.size()) {
    return static_cast<time_t>(session.recording.times[session.nextTime++]);
  }
  const time_t now = systemSeam.now();
  if (session.mode == SessionMode::Record) Write(TimeLine(static_cast<long long>(now)));
  return now;
}

bool SessionTickBegins() {
  std::unique_lock<std::mutex> lock(mutex);
  BackendWait(lock, changed, [] {
    return session.ticksStopped || (!session.eventInHand && !EventDueBeforeTick());
  });
  if (session.ticksStopped) return false;
  session.tickRunning = true;
  return true;
}

void SessionTickEnds() {
  std::lock_guard<std::mutex> lock(mutex);
  session.tickRunning = false;
  ++session.ticks;
  changed.notify_all();
}

void SessionStartTicks() {
  std::lock_guard<std::mutex> lock(mutex);
  session.ticksStopped = false;
}

void SessionStopTicks() {
  std::lock_guard<std::mutex> lock(mutex);
  session.ticksStopped = true;
  changed.notify_all();
}

bool SessionUnpaced() { return unpaced; }

void FramePresented(SDL_Surface* frame) {
  if (!active) return;
  const uint64_t hash = FrameHashOf(frame);
  std::lock_guard<std::mutex> lock(mutex);
  if (session.finished) return;
  ++session.frames;
  session.lastHash = hash;
  const FrameHash now = {session.frames, hash};
  if (session.mode == SessionMode::Record && now.frame % RecordingHashEvery == 0) {
    Write(HashLine(now));
  }
  if (session.mode != SessionMode::Check) return;
  const auto& hashes = session.recording.hashes;
  const Uint32 end = session.recording.end.frame;
  if (now.frame > end) {
    CheckFails("frame " + std::to_string(now.frame) +
               " was presented; the recording ends at frame " + std::to_string(end));
  }
  if (session.nextHash < hashes.size() && hashes[session.nextHash].frame == now.frame) {
    if (hashes[session.nextHash].hash != hash) {
      CheckFails("frame " + std::to_string(now.frame) + " differs");
    }
    ++session.nextHash;
  }
}
