// The web build's SDL_image and SDL_ttf stand-ins give the surfaces the real libraries give:
// the same format, colour key, palette and pixels for every picture the games ship and for
// PNG kinds they could ship, and the same text surfaces for the help screen's lines.
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <SDL/SDL_ttf.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "surfaces.h"
#include "screens.h"

extern "C" {
// Loads each picture and renders each line twice, through the real library and through the
// functions declared here, and hands both surfaces to ExpectSameSurface. The separate names let
// both sides live in one program. They share the type name TTF_Font, but a font must be rendered
// and closed by the side that opened it.
SDL_Surface* WebImgLoad(const char* file);
SDL_Surface* WebImgLoadPngRW(SDL_RWops* src);
int WebTtfInit(void);
void WebTtfQuit(void);
TTF_Font* WebTtfOpenFont(const char* file, int ptsize);
void WebTtfCloseFont(TTF_Font* font);
SDL_Surface* WebTtfRenderTextBlended(TTF_Font* font, const char* text, SDL_Color fg);
}

namespace {

// Everything of the two surfaces that a blit or a pixel read can see.
void ExpectSameSurface(SDL_Surface* real, SDL_Surface* web, const std::string& what) {
  // A failed ASSERT leaves only this helper; the calling test goes on and still releases both
  // surfaces. The checks that later reads depend on are ASSERTs, the others EXPECTs.
  ASSERT_NE(real, nullptr) << what;
  ASSERT_NE(web, nullptr) << what;
  ASSERT_EQ(real->w, web->w) << what;
  ASSERT_EQ(real->h, web->h) << what;
  const SDL_PixelFormat* a = real->format;
  const SDL_PixelFormat* b = web->format;
  ASSERT_EQ(a->BitsPerPixel, b->BitsPerPixel) << what;
  EXPECT_EQ(a->Rmask, b->Rmask) << what;
  EXPECT_EQ(a->Gmask, b->Gmask) << what;
  EXPECT_EQ(a->Bmask, b->Bmask) << what;
  EXPECT_EQ(a->Amask, b->Amask) << what;
  // Only the colour key flag is compared; the surfaces may differ in other flags without failing.
  EXPECT_EQ(real->flags & SDL_SRCCOLORKEY, web->flags & SDL_SRCCOLORKEY) << what;
  if (real->flags & SDL_SRCCOLORKEY) {
    // The key has a meaning only while the flag is set, so it is not compared otherwise.
    EXPECT_EQ(a->colorkey, b->colorkey) << what;
  }
  ASSERT_EQ(a->palette != nullptr, b->palette != nullptr) << what;
  if (a->palette) {
    // Must hold before the memcmp, which takes its length from the real palette and would
    // otherwise read past a shorter one.
    ASSERT_EQ(a->palette->ncolors, b->palette->ncolors) << what;
    EXPECT_EQ(
        0, memcmp(a->palette->colors, b->palette->colors, sizeof(SDL_Color) * a->palette->ncolors))
        << what;
  }
  // Leaves out the padding at the end of each row, whose bytes are no part of the picture: 7
  // pixels of 24 bits are 21 bytes, whatever the pitch.
  const int rowBytes = real->w * a->BytesPerPixel;
  for (int y = 0; y < real->h; ++y) {
    ASSERT_EQ(0, memcmp(static_cast<Uint8*>(real->pixels) + y * real->pitch,
                        static_cast<Uint8*>(web->pixels) + y * web->pitch, rowBytes))
        << what << ", row " << y;
  }
}

// Collects the pictures of a folder and, recursively, of entries whose names start with "level". A
// folder that cannot be opened gives an empty list, so a plain file such as level1.txt adds
// nothing.
std::vector<std::string> PngsIn(const std::string& folder) {
  std::vector<std::string> files;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      // The length test keeps substr in range and passes over a file named just ".png".
      if (name.size() > 4 && name.substr(name.size() - 4) == ".png") {
        files.push_back(folder + "/" + name);
      } else if (name.rfind("level", 0) == 0) {
        for (const std::string& file : PngsIn(folder + "/" + name)) files.push_back(file);
      }
    }
    closedir(dir);
  }
  return files;
}

// A small PNG of each kind the decoder treats in its own way.
struct PngKind {
  // Also part of the file name that WritePng makes, and the label of a failed comparison.
  const char* name;
  int colourType, depth;
  // May be shorter than the palette: entries past its end are opaque. Empty writes no tRNS at all.
  std::vector<png_byte> alphas;  // tRNS of a palette picture
  bool transparentColour;        // tRNS of a grey or RGB picture
};

// Writes a 7 by 5 picture of the kind and returns its path; the caller removes the file.
std::string WritePng(const PngKind& kind) {
  const std::string file = std::string(testing::TempDir()) + "/web_png_" + kind.name + ".png";
  FILE* out = fopen(file.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out);
  const int width = 7, height = 5;
  png_set_IHDR(png, info, width, height, kind.depth, kind.colourType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
    png_color colours[16];
    // Each entry has its own colour, so a wrong index shows: entry 2 is 32, 237, 14.
    for (int i = 0; i < 16; ++i)
      colours[i] = {png_byte(i * 16), png_byte(255 - i * 9), png_byte(i * 7)};
    // A palette may not have more entries than the depth can index: depth 1 gives 2, depths 4 and
    // 8 give 16.
    png_set_PLTE(png, info, colours, 1 << std::min(kind.depth, 4));
    if (!kind.alphas.empty())
      png_set_tRNS(png, info, kind.alphas.data(), static_cast<int>(kind.alphas.size()), nullptr);
  } else if (kind.transparentColour) {
    png_color_16 colour{};
    // Sets both the grey and the RGB form, as the picture's colour type decides which one is
    // written.
    colour.red = colour.gray = 3;
    colour.green = 5;
    colour.blue = 7;
    png_set_tRNS(png, info, nullptr, 0, &colour);
  }
  png_write_info(png, info);
  const int rowBytes = static_cast<int>(png_get_rowbytes(png, info));
  std::vector<png_byte> row(rowBytes);
  for (int y = 0; y < height; ++y) {
    // Bytes vary along the row and from row to row, so shifted or swapped rows are noticed. Byte 2
    // of row 3 is 74 + 33 = 107; larger sums wrap at 256.
    for (int i = 0; i < rowBytes; ++i) row[i] = static_cast<png_byte>(i * 37 + y * 11);
    // A palette picture's pixels name only the 16 colours it has.
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE && kind.depth == 8) {
      // Without this, 107 would point past the palette; it becomes 11. Depths 4 and 1 need no
      // mask, as their pixels cannot exceed 15 and 1.
      for (auto& b : row) b &= 15;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  fclose(out);
  return file;
}

}  // namespace

TEST(WebStandIns, DecodeEveryShippedPictureAsSdlImage) {
  std::vector<std::string> files = PngsIn(SEPULCRINO_DATA);
  for (const std::string& file : PngsIn(CARGOHOPPER_DATA)) files.push_back(file);
  // PngsIn is silent about a missing folder, so without this the test could pass having compared
  // nothing.
  ASSERT_GT(files.size(), 40u);
  for (const std::string& file : files) {
    SDL_Surface* real = IMG_Load(file.c_str());
    SDL_Surface* web = WebImgLoad(file.c_str());
    ExpectSameSurface(real, web, file);
    ReleaseSurface(&real);
    ReleaseSurface(&web);
  }
}

TEST(WebStandIns, DecodeEveryKindOfPngAsSdlImage) {
  // The palette rows take each way through the transparency loop: no tRNS, one clear entry that
  // becomes the key, two clear ones, and a translucent one. palette1_clear makes index 0 the key,
  // which must not be mistaken for having none.
  const PngKind kinds[] = {
      {"palette8", PNG_COLOR_TYPE_PALETTE, 8, {}, false},
      {"palette8_one_clear", PNG_COLOR_TYPE_PALETTE, 8, {255, 255, 0, 255}, false},
      {"palette8_two_clear", PNG_COLOR_TYPE_PALETTE, 8, {0, 255, 0}, false},
      {"palette8_translucent", PNG_COLOR_TYPE_PALETTE, 8, {255, 128}, false},
      {"palette4", PNG_COLOR_TYPE_PALETTE, 4, {}, false},
      {"palette1_clear", PNG_COLOR_TYPE_PALETTE, 1, {0}, false},
      {"grey8", PNG_COLOR_TYPE_GRAY, 8, {}, false},
      {"grey2", PNG_COLOR_TYPE_GRAY, 2, {}, false},
      {"grey8_key", PNG_COLOR_TYPE_GRAY, 8, {}, true},
      {"grey_alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, {}, false},
      {"rgb8", PNG_COLOR_TYPE_RGB, 8, {}, false},
      {"rgb8_key", PNG_COLOR_TYPE_RGB, 8, {}, true},
      {"rgb16", PNG_COLOR_TYPE_RGB, 16, {}, false},
      {"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, {}, false},
  };
  for (const PngKind& kind : kinds) {
    const std::string file = WritePng(kind);
    SDL_Surface* real = IMG_Load(file.c_str());
    SDL_Surface* web = WebImgLoad(file.c_str());
    ExpectSameSurface(real, web, kind.name);
    ReleaseSurface(&real);
    ReleaseSurface(&web);
    // The same through the PNG decoder's own call, on a read stream.
    SDL_RWops* a = SDL_RWFromFile(file.c_str(), "rb");
    // Each decoder needs a stream of its own, since reading moves the position.
    SDL_RWops* b = SDL_RWFromFile(file.c_str(), "rb");
    real = IMG_LoadPNG_RW(a);
    web = WebImgLoadPngRW(b);
    ExpectSameSurface(real, web, std::string(kind.name) + " (read stream)");
    ReleaseSurface(&real);
    ReleaseSurface(&web);
    // The PNG call does not close its stream, unlike IMG_Load, which opens and closes its own.
    SDL_RWclose(a);
    SDL_RWclose(b);
    remove(file.c_str());
  }
}

TEST(WebStandIns, RenderTextAsSdlTtf) {
  const std::string font = std::string(SEPULCRINO_DATA) + "/arial.ttf";
  ASSERT_EQ(0, TTF_Init());
  // Each side keeps its own FreeType library and count, so both must be started, and both are
  // ended below.
  ASSERT_EQ(0, WebTtfInit());
  std::vector<std::string> lines(helpLines, helpLines + HelpLineCount);
  // Holds pairs that fonts commonly kern, and accented letters and Spanish punctuation as single
  // Latin-1 bytes.
  lines.push_back("AV To Wa 1234567890 \xe1\xe9\xed\xf3\xfa\xf1\xbf\xa1");
  // Alone on its line, a letter that may reach left of the pen tests the shift of the first glyph.
  lines.push_back("j");
  for (int size : {8, 12, 24}) {
    TTF_Font* real = TTF_OpenFont(font.c_str(), size);
    TTF_Font* web = WebTtfOpenFont(font.c_str(), size);
    for (const std::string& line : lines) {
      // The fourth member is no opacity here: the rendered alpha comes from the glyphs' coverage.
      SDL_Surface* a = TTF_RenderText_Blended(real, line.c_str(), SDL_Color{255, 255, 255, 0});
      SDL_Surface* b = WebTtfRenderTextBlended(web, line.c_str(), SDL_Color{255, 255, 255, 0});
      ExpectSameSurface(a, b, std::to_string(size) + " pt: " + line);
      ReleaseSurface(&a);
      ReleaseSurface(&b);
    }
    // Fonts go before their libraries are shut down below, as closing one still uses its face.
    TTF_CloseFont(real);
    WebTtfCloseFont(web);
  }
  WebTtfQuit();
  TTF_Quit();
}
