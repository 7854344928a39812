// Writers for the picture formats the games load: 8-bit palette PNG with chosen indices,
// RGB PNG, and uncompressed 24- and 32-bit BMP. All return false with a reason on failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// A picture whose pixels are palette indices; written with no alpha and no tRNS chunk, so
// SDL_image loads it as an 8-bit surface whose raw pixel values are these indices.
struct IndexedImage {
  int width = 0, height = 0;
  std::vector<Rgb> palette;     // at most 256 entries
  std::vector<uint8_t> pixels;  // width * height indices, rows top first

  IndexedImage() = default;
  IndexedImage(int w, int h, uint8_t fill = 0) : width(w), height(h), pixels(w * h, fill) {}
  uint8_t& at(int x, int y) { return pixels[y * width + x]; }
  uint8_t at(int x, int y) const { return pixels[y * width + x]; }
};

// A true-colour picture.
struct RgbImage {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // rows top first

  RgbImage() = default;
  RgbImage(int w, int h, Rgb fill = {}) : width(w), height(h), pixels(w * h, fill) {}
  Rgb& at(int x, int y) { return pixels[y * width + x]; }
  const Rgb& at(int x, int y) const { return pixels[y * width + x]; }
  void fillRect(int x, int y, int w, int h, Rgb colour);  // clipped to the picture
};

bool EncodePalettePng(const IndexedImage& image, std::vector<uint8_t>* out, std::string* error);
bool EncodeRgbPng(const RgbImage& image, std::vector<uint8_t>* out, std::string* error);
std::vector<uint8_t> EncodeBmp24(const RgbImage& image);
std::vector<uint8_t> EncodeBmp32(const RgbImage& image);

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);
bool WritePalettePng(const IndexedImage& image, const std::string& path, std::string* error);
bool WriteRgbPng(const RgbImage& image, const std::string& path, std::string* error);
bool WriteBmp24(const RgbImage& image, const std::string& path, std::string* error);
bool WriteBmp32(const RgbImage& image, const std::string& path, std::string* error);
