// PNG through libpng into memory; BMP written byte by byte in little-endian order.
#include "image_files.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "little_endian.h"

// Encodes pictures in memory first and writes the bytes to a path afterwards. Both PNG kinds share
// one libpng routine that takes finished rows and a callback for the header, and both BMP depths
// share one routine that lays out the header and rows by hand. Filling a rectangle tests each
// pixel against the picture's bounds, so one that lies partly or wholly outside is cut, not
// refused.
void RgbImage::fillRect(int x, int y, int w, int h, Rgb colour) {
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) {
      if (col >= 0 && row >= 0 && col < width && row < height) at(col, row) = colour;
    }
  }
}

namespace {

// The io pointer is the vector given to png_set_write_fn; libpng hands over the file in pieces, in
// order.
void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Passed so that libpng does not use its default flush, which would treat the io pointer as a
// FILE.
void FlushNothing(png_structp) {}

// Runs libpng over rows of `bytesPerRow` bytes; the caller sets the IHDR and palette in
// `describe`. libpng reports errors by longjmp, so nothing here owns C++ objects past it.
template <typename Describe>
bool EncodePng(int width, int height, const std::vector<uint8_t>& rows, size_t bytesPerRow,
               Describe describe, std::vector<uint8_t>* out, std::string* error) {
  // The row pointers below are computed from the size alone, so the byte count must match it
  // exactly.
  if (width <= 0 || height <= 0 || rows.size() != bytesPerRow * height) {
    *error = "picture has no pixels or the wrong number of them";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    // Also reached when only the info struct failed; png must then still be released.
    png_destroy_write_struct(&png, nullptr);
    *error = "libpng could not start";
    return false;
  }
  // Built before setjmp, so that a longjmp does not skip its construction or destruction.
  std::vector<png_bytep> rowPointers(height);
  for (int y = 0; y < height; ++y) {
    rowPointers[y] = const_cast<png_bytep>(rows.data() + y * bytesPerRow);
  }
  // The write callback only appends, so earlier contents must go first.
  out->clear();
  // Returns 0 at first; an error in a libpng call below jumps back here with a nonzero value. It
  // must therefore come before those calls. After a failure `out` may hold part of a file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    *error = "libpng failed to encode the picture";
    return false;
  }
  png_set_write_fn(png, out, AppendToVector, FlushNothing);
  // Must run before png_write_info, which writes out the header and palette set here.
  describe(png, info);
  png_write_info(png, info);
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Bottom-up rows of B, G, R (and a zero byte at 32 bits), each row padded to 4 bytes.
std::vector<uint8_t> EncodeBmp(const RgbImage& image, int bitsPerPixel) {
  const int bytesPerPixel = bitsPerPixel / 8;
  // Rounds up to a multiple of 4: a width of 5 at 24 bits is 15 bytes, stored as 16.
  const uint32_t rowSize = (image.width * bytesPerPixel + 3) & ~3u;
  const uint32_t pixelBytes = rowSize * image.height;
  // The file header and the info header; the sum is also the offset of the first pixel, written
  // below.
  const uint32_t headerBytes = 14 + 40;
  std::vector<uint8_t> out;
  out.reserve(headerBytes + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  AppendLe32(out, headerBytes + pixelBytes);
  AppendLe32(out, 0);
  AppendLe32(out, headerBytes);
  AppendLe32(out, 40);
  AppendLe32(out, image.width);
  // A positive height tells readers that the bottom row comes first, which the loop below must
  // match.
  AppendLe32(out, image.height);
  AppendLe16(out, 1);
  AppendLe16(out, bitsPerPixel);
  AppendLe32(out, 0);  // BI_RGB: uncompressed
  AppendLe32(out, pixelBytes);
  AppendLe32(out, 2835);  // 72 dpi
  AppendLe32(out, 2835);
  AppendLe32(out, 0);
  AppendLe32(out, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    // Padding is counted from the row's own start, since the 54 header bytes before it are not a
    // multiple of 4.
    const size_t rowStart = out.size();
    for (int x = 0; x < image.width; ++x) {
      const Rgb& p = image.at(x, y);
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
      if (bytesPerPixel == 4) out.push_back(0);
    }
    while (out.size() - rowStart < rowSize) out.push_back(0);
  }
  return out;
}

}  // namespace

bool EncodePalettePng(const IndexedImage& image, std::vector<uint8_t>* out, std::string* error) {
  if (image.palette.empty() || image.palette.size() > 256) {
    *error = "palette must have 1 to 256 entries";
    return false;
  }
  for (uint8_t index : image.pixels) {
    if (index >= image.palette.size()) {
      *error = "pixel index " + std::to_string(index) + " is outside the palette";
      return false;
    }
  }
  // Kept outside the callback, so that no vector is alive in a frame that a longjmp would leave.
  std::vector<png_color> palette;
  for (const Rgb& c : image.palette) palette.push_back(png_color{c.r, c.g, c.b});
  return EncodePng(
      image.width, image.height, image.pixels, image.width,
      [&](png_structp png, png_infop info) {
        // A depth of 8 makes one byte per pixel, matching rows of `width` bytes.
        png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
      },
      out, error);
}

bool EncodeRgbPng(const RgbImage& image, std::vector<uint8_t>* out, std::string* error) {
  std::vector<uint8_t> rows;
  rows.reserve(image.pixels.size() * 3);
  // Copied channel by channel, so the rows do not depend on how Rgb is laid out in memory.
  for (const Rgb& p : image.pixels) {
    rows.push_back(p.r);
    rows.push_back(p.g);
    rows.push_back(p.b);
  }
  return EncodePng(
      image.width, image.height, rows, image.width * 3,
      [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
      },
      out, error);
}

std::vector<uint8_t> EncodeBmp24(const RgbImage& image) { return EncodeBmp(image, 24); }
std::vector<uint8_t> EncodeBmp32(const RgbImage& image) { return EncodeBmp(image, 32); }

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) {
    *error = path + ": " + strerror(errno);
    return false;
  }
  const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Buffered bytes may reach the disk only at fclose, so its result counts too; it is called even
  // after a short write, to release the file.
  const bool closed = fclose(file) == 0;
  if (!written || !closed) {
    *error = path + ": write failed";
    return false;
  }
  return true;
}

bool WritePalettePng(const IndexedImage& image, const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes;
  // A failed encoding stops here, before the path is opened, so a file already there is kept.
  return EncodePalettePng(image, &bytes, error) && WriteBytes(path, bytes, error);
}

bool WriteRgbPng(const RgbImage& image, const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes;
  return EncodeRgbPng(image, &bytes, error) && WriteBytes(path, bytes, error);
}

bool WriteBmp24(const RgbImage& image, const std::string& path, std::string* error) {
  return WriteBytes(path, EncodeBmp24(image), error);
}

bool WriteBmp32(const RgbImage& image, const std::string& path, std::string* error) {
  return WriteBytes(path, EncodeBmp32(image), error);
}
