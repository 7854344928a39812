// Palette reduction by splitting the widest group of colours at the middle of its range.
#include "palette_reduction.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace {

uint32_t Key(const Rgb& c) { return c.r << 16 | c.g << 8 | c.b; }

uint8_t Channel(const Rgb& c, int channel) { return channel == 0 ? c.r : channel == 1 ? c.g : c.b; }

// A group of distinct colours and the range each channel spans in it.
struct Group {
  std::vector<Rgb> colours;
  uint8_t low[3] = {255, 255, 255}, high[3] = {0, 0, 0};

  void add(const Rgb& c) {
    colours.push_back(c);
    for (int ch = 0; ch < 3; ++ch) {
      low[ch] = std::min(low[ch], Channel(c, ch));
      high[ch] = std::max(high[ch], Channel(c, ch));
    }
  }
  int widestChannel() const {
    int widest = 0;
    for (int ch = 1; ch < 3; ++ch) {
      if (high[ch] - low[ch] > high[widest] - low[widest]) widest = ch;
    }
    return widest;
  }
  int width() const { return high[widestChannel()] - low[widestChannel()]; }
  // The middle of the range: no colour of the group is further than half a range from it.
  Rgb centre() const {
    auto mid = [this](int ch) { return static_cast<uint8_t>((low[ch] + high[ch] + 1) / 2); };
    return Rgb{mid(0), mid(1), mid(2)};
  }
};

int DistanceSquared(const Rgb& a, const Rgb& b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

std::vector<Group> SplitIntoGroups(const std::vector<Rgb>& distinct, int count) {
  std::vector<Group> groups(1);
  for (const Rgb& c : distinct) groups[0].add(c);
  while (static_cast<int>(groups.size()) < count) {
    auto widest =
        std::max_element(groups.begin(), groups.end(),
                         [](const Group& a, const Group& b) { return a.width() < b.width(); });
    if (widest->width() == 0) break;
    const int ch = widest->widestChannel();
    const int middle = (widest->low[ch] + widest->high[ch] + 1) / 2;  // low < middle <= high
    Group below, above;
    for (const Rgb& c : widest->colours) (Channel(c, ch) < middle ? below : above).add(c);
    *widest = below;
    groups.push_back(above);
  }
  return groups;
}

}  // namespace

IndexedImage ReduceToPalette(const RgbImage& image, int maxColours) {
  maxColours = std::clamp(maxColours, 1, 256);
  std::map<uint32_t, Rgb> byKey;  // ordered, so the palette does not depend on pixel order
  for (const Rgb& p : image.pixels) byKey[Key(p)] = p;
  std::vector<Rgb> distinct;
  for (const auto& entry : byKey) distinct.push_back(entry.second);

  IndexedImage reduced(image.width, image.height);
  if (static_cast<int>(distinct.size()) <= maxColours) {
    reduced.palette = distinct;
  } else {
    for (const Group& group : SplitIntoGroups(distinct, maxColours)) {
      reduced.palette.push_back(group.centre());
    }
  }
  // Each distinct colour takes its nearest palette entry once; pixels look theirs up.
  std::map<uint32_t, uint8_t> indexOf;
  for (const Rgb& c : distinct) {
    int best = 0;
    for (size_t i = 1; i < reduced.palette.size(); ++i) {
      if (DistanceSquared(c, reduced.palette[i]) < DistanceSquared(c, reduced.palette[best])) {
        best = static_cast<int>(i);
      }
    }
    indexOf[Key(c)] = static_cast<uint8_t>(best);
  }
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    reduced.pixels[i] = indexOf[Key(image.pixels[i])];
  }
  return reduced;
}
