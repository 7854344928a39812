// Reading and writing the recording file (format in recording.h).
#include "recording.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "handheld.h"

namespace {

// One key event, as SDL sends it.
SDL_Event KeyboardEvent(bool pressed, int sym) {
  // Zeroed first, so the fields not set here, such as the modifiers and scan code, are the same
  // each time.
  SDL_Event event = {};
  event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.type = event.type;
  event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = static_cast<SDLKey>(sym);
  return event;
}

bool ReadEvent(std::istringstream& fields, RecordedEvent* recorded) {
  std::string kind;
  long long value = 0;
  // The leading "e" is already consumed. For "e 120 down 12", `at` becomes 120, the kind "down"
  // and the value 12, a press of A. "quit" has no value, so it is handled before one is read.
  if (!(fields >> recorded->at >> kind)) return false;
  if (kind == "quit") {
    recorded->event = SDL_Event{};
    recorded->event.type = SDL_QUIT;
    return true;
  }
  if (!(fields >> value)) return false;
  if (kind == "down" || kind == "up") {
    // SDL keeps the button in a Uint8, so a larger number would wrap to another button.
    if (value < 0 || value > 255) return false;
    recorded->event = PadButtonEvent(static_cast<int>(value), kind == "down");
    return true;
  }
  if (kind == "keydown" || kind == "keyup") {
    if (value < 0 || value >= SDLK_LAST) return false;
    recorded->event = KeyboardEvent(kind == "keydown", static_cast<int>(value));
    return true;
  }
  return false;
}

bool ReadHash(std::istringstream& fields, FrameHash* hash) {
  std::string hex;
  // HashText pads to 16 digits, so a hash of another length is refused as damage.
  if (!(fields >> hash->frame >> hex) || hex.size() != 16) return false;
  char* end = nullptr;
  hash->hash = strtoull(hex.c_str(), &end, 16);
  // strtoull stops at the first character that is no hex digit; only a text used up to its end
  // counts.
  return *end == '\0';
}

// One record line; false when it is damaged.
bool ReadRecord(const std::string& line, Recording* recording, Uint32* clock, bool* ended) {
  std::istringstream fields(line);
  std::string kind;
  fields >> kind;
  bool read = false;
  if (kind == "e") {
    RecordedEvent event;
    read = ReadEvent(fields, &event);
    // Events lie in the order they were taken, and so at frames that never go back.
    if (read && !recording->events.empty() && event.at < recording->events.back().at) return false;
    if (read) recording->events.push_back(event);
  } else if (kind == "t") {
    long long delta = 0;
    // Each line holds the step from the previous reading and the list keeps the sums: "t 16" then
    // "t 17" give 16 and 33. A negative step wraps in Uint32, which moves the clock back.
    read = static_cast<bool>(fields >> delta);
    *clock += static_cast<Uint32>(delta);
    if (read) recording->clock.push_back(*clock);
  } else if (kind == "w") {
    long long seconds = 0;
    read = static_cast<bool>(fields >> seconds);
    if (read) recording->times.push_back(seconds);
  } else if (kind == "s") {
    unsigned seed = 0;
    read = static_cast<bool>(fields >> seed);
    if (read) recording->seeds.push_back(seed);
  } else if (kind == "h") {
    FrameHash hash;
    read = ReadHash(fields, &hash);
    if (read) recording->hashes.push_back(hash);
  } else if (kind == "end") {
    read = ReadHash(fields, &recording->end);
    *ended = read;
  }
  std::string rest;
  // A field left over makes the line damaged, and so does an unknown kind or a blank line, which
  // leaves `read` false. The record may already be in the lists by then.
  return read && !(fields >> rest);
}

bool HeaderField(std::istream& in, const char* name, std::string* value) {
  std::string line;
  if (!std::getline(in, line)) return false;
  const size_t length = strlen(name);
  // The value must follow one space and not be empty: "game x" passes for "game", "game " does
  // not. The size is tested before `line[length]` is looked at.
  if (line.compare(0, length, name) != 0 || line.size() <= length + 1 || line[length] != ' ') {
    return false;
  }
  *value = line.substr(length + 1);
  return true;
}

}  // namespace

// The header lines are read in the fixed order HeaderLines writes them. On false, `recording` may
// be partly filled, so use it only after true.
bool ReadRecording(std::istream& in, const std::string& game, Recording* recording,
                   std::string* error) {
  *recording = Recording{};
  std::string format, hashEvery;
  if (!HeaderField(in, RecordingMagic, &format)) {
    *error = "not a recording of these games";
    return false;
  }
  // Tested before the other header lines, so that a different format is reported as such and not
  // as damage.
  if (format != std::to_string(RecordingFormat)) {
    *error = "a recording in format " + format + "; this program reads format " +
             std::to_string(RecordingFormat);
    return false;
  }
  if (!HeaderField(in, "game", &recording->game)) {
    *error = "damaged: no game named in its header";
    return false;
  }
  if (recording->game != game) {
    *error = "a recording of " + recording->game + ", not of " + game;
    return false;
  }
  if (!HeaderField(in, "version", &recording->version) ||
      !HeaderField(in, "hash-every", &hashEvery) ||
      (recording->hashEvery = static_cast<unsigned>(atoi(hashEvery.c_str()))) == 0) {
    *error = "damaged header";
    return false;
  }
  Uint32 clock = 0;
  bool ended = false;
  int lineNumber = 4;
  std::string line;
  while (std::getline(in, line)) {
    ++lineNumber;
    // Nothing may follow the end line, not even a blank one.
    if (ended || !ReadRecord(line, recording, &clock, &ended)) {
      *error = "damaged at line " + std::to_string(lineNumber);
      return false;
    }
  }
  if (!ended) {
    *error = "damaged: it stops before its end line";
    return false;
  }
  return true;
}

std::string HeaderLines(const std::string& game, const std::string& version, unsigned hashEvery) {
  return std::string(RecordingMagic) + " " + std::to_string(RecordingFormat) + "\ngame " + game +
         "\nversion " + version + "\nhash-every " + std::to_string(hashEvery) + "\n";
}

// An event of another type gives an empty string, so it adds no line to the recording.
std::string EventLine(Uint32 at, const SDL_Event& event) {
  const std::string prefix = "e " + std::to_string(at) + " ";
  switch (event.type) {
    case SDL_JOYBUTTONDOWN: return prefix + "down " + std::to_string(event.jbutton.button) + "\n";
    case SDL_JOYBUTTONUP: return prefix + "up " + std::to_string(event.jbutton.button) + "\n";
    case SDL_KEYDOWN: return prefix + "keydown " + std::to_string(event.key.keysym.sym) + "\n";
    case SDL_KEYUP: return prefix + "keyup " + std::to_string(event.key.keysym.sym) + "\n";
    case SDL_QUIT: return prefix + "quit\n";
    default: return "";
  }
}

std::string ClockLine(Uint32 sincePrevious) {
  // Written signed, so a clock that went back by 1 gives "-1" instead of 4294967295; ReadRecord's
  // cast restores the same Uint32.
  return "t " + std::to_string(static_cast<Sint32>(sincePrevious)) + "\n";
}

std::string TimeLine(long long seconds) { return "w " + std::to_string(seconds) + "\n"; }

std::string SeedLine(unsigned seed) { return "s " + std::to_string(seed) + "\n"; }

std::string HashText(uint64_t hash) {
  // 16 digits and the terminating zero.
  char text[17];
  snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

std::string HashLine(const FrameHash& hash) {
  return "h " + std::to_string(hash.frame) + " " + HashText(hash.hash) + "\n";
}

std::string EndLine(const FrameHash& last) {
  return "end " + std::to_string(last.frame) + " " + HashText(last.hash) + "\n";
}

uint64_t FrameHashOf(SDL_Surface* frame) {
  uint64_t hash = 14695981039346656037ull;
  auto add = [&hash](const Uint8* bytes, size_t count) {
    // The multiplication wraps at 64 bits, and each byte changes what the later ones do, so order
    // counts. Other constants would no longer match hashes already recorded.
    for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  // When the lock fails no pixel is read and the start value is returned.
  if (SDL_MUSTLOCK(frame) && SDL_LockSurface(frame) < 0) return hash;
  const SDL_PixelFormat* format = frame->format;
  const int size = format->BytesPerPixel;
  // Bits outside the colour masks (the fourth byte of a 32-bit frame without alpha) are
  // whatever the last blit left there, and libraries differ: SDL 1.2 clears it, sdl12-compat
  // copies a colour into it. A palette or 24-bit frame counts every bit.
  const Uint32 masks = format->Rmask | format->Gmask | format->Bmask | format->Amask;
  // A palette frame has no masks, so all its bits count, as do those of a 24-bit frame.
  const Uint32 counted = (size == 2 || size == 4) && masks ? masks : 0xFFFFFFFFu;
  for (int y = 0; y < frame->h; ++y) {
    // Rows are found by pitch but hashed only over the visible width, which keeps padding at a
    // row's end out of the hash.
    const Uint8* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
    if (counted == 0xFFFFFFFFu) {
      add(row, static_cast<size_t>(frame->w) * size);
      continue;
    }
    for (int x = 0; x < frame->w; ++x) {
      Uint8 bytes[4];
      if (size == 4) {
        Uint32 pixel;
        memcpy(&pixel, row + 4 * x, 4);
        // With masks covering 0x00FFFFFF, a pixel 0xFF102030 is hashed as 0x00102030, the same as
        // one whose spare byte is 0.
        pixel &= counted;
        memcpy(bytes, &pixel, 4);
      } else {
        Uint16 pixel;
        memcpy(&pixel, row + 2 * x, 2);
        pixel = static_cast<Uint16>(pixel & counted);
        memcpy(bytes, &pixel, 2);
      }
      // Only `size` bytes are hashed: a 16-bit pixel fills just the first two of `bytes`.
      add(bytes, size);
    }
  }
  if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
  return hash;
}
