// Integer hash noise and per-channel colour arithmetic.
#include "painting.h"

#include <algorithm>

// Hashes a position and a salt in unsigned arithmetic, which wraps the same way everywhere, and
// blends or scales colours one channel at a time.
uint32_t NoiseBits(int x, int y, uint32_t salt) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               salt * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

double Noise(int x, int y, int salt) {
  // 65535 is the largest masked value, so both 0 and 1 can occur.
  return (NoiseBits(x, y, static_cast<uint32_t>(salt)) & 0xffff) / 65535.0;
}

namespace {

uint8_t ToChannel(double value, Rounding rounding) {
  const double offset = rounding == Rounding::Nearest ? 0.5 : 0.0;
  // Clamped before the cast, because converting an out-of-range double is undefined; 300 becomes
  // 255.
  return static_cast<uint8_t>(std::clamp(value + offset, 0.0, 255.0));
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t, Rounding rounding) {
  t = std::clamp(t, 0.0, 1.0);
  // The difference is a signed int, so falling channels work: 200 towards 100 at 0.25 gives 175.
  auto lerp = [&](uint8_t p, uint8_t q) { return ToChannel(p + (q - p) * t, rounding); };
  return Rgb{lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

Rgb Shade(Rgb c, double factor, Rounding rounding) {
  auto scale = [&](uint8_t v) { return ToChannel(v * factor, rounding); };
  return Rgb{scale(c.r), scale(c.g), scale(c.b)};
}

uint16_t ToRgb565(Rgb c) {
  return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}
