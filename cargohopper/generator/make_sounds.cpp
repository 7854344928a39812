// The two sounds, synthesized: the explosion's boom and the rocket's hiss, which the game
// loops while a thruster fires, so its end runs on into its start without a click.
#include <cmath>
#include <vector>

#include "data_files.h"
#include "make_art.h"
#include "sound_files.h"
#include "synth.h"

namespace {

// A boom: a low thump falling in pitch under a burst of rumbling noise that dies away.
Sound Explosion() {
  const double length = 1.2;
  WhiteNoise noise;
  double low = 0, lower = 0, phase = 0;
  return SynthesizeSound(length, [&](double t) {
    // Two one-pole low-passes: crackle first, then a darker rumble as the filter closes.
    const double cutoff = 0.35 * std::exp(-t * 3) + 0.03;
    low += cutoff * (noise.next() - low);
    lower += 0.08 * (low - lower);
    phase += (70 * std::exp(-t * 2.5) + 30) / AudioRate;
    const double thump = std::sin(2 * Pi * phase) * std::exp(-t * 5);
    const double envelope =
        std::min(1.0, t * 200) * std::exp(-t * 2.8) * std::min(1.0, (length - t) * 8);
    return 1.2 * envelope * (0.9 * low + 1.2 * lower) + 0.55 * thump;
  });
}

// A rocket: filtered noise with a flutter whose period divides the loop; the last
// `fade` samples are blended into the first ones, so the loop has no seam.
Sound Rocket() {
  const int loop = AudioRate / 2, fade = AudioRate / 20;
  WhiteNoise noise;
  std::vector<double> raw(loop + fade);
  double low = 0, band = 0;
  for (size_t i = 0; i < raw.size(); ++i) {
    const double t = static_cast<double>(i) / AudioRate;
    low += 0.45 * (noise.next() - low);
    band += 0.1 * (low - band);
    const double flutter = 1 + 0.15 * std::sin(2 * Pi * 16 * t);  // 8 periods a loop
    raw[i] = (0.35 * low + 0.9 * band) * flutter;
  }
  std::vector<double> looped(raw.begin(), raw.begin() + loop);
  for (int i = 0; i < fade; ++i) {
    const double w = static_cast<double>(i) / fade;
    looped[i] = raw[i] * w + raw[loop + i] * (1 - w);
  }
  int at = 0;
  return SynthesizeSound(static_cast<double>(loop) / AudioRate,
                         [&](double) { return 0.8 * looped[at++ % loop]; });
}

}  // namespace

bool WriteSounds(const std::string& dataDir, std::string* error) {
  return WriteWav(Explosion(), DataPath(dataDir, AssetFile::ExplodeSound), error) &&
         WriteWav(Rocket(), DataPath(dataDir, AssetFile::RocketSound), error);
}
