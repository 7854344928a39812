/* One line of text with FreeType, laid out and blended as SDL_ttf 2.0.11 does it: glyphs
   loaded with default hinting at 72 dpi, each glyph's box from its hinted metrics rounded to
   whole pixels, kerning from the font's kern table, and a 32-bit ARGB surface filled with
   the colour whose alpha is the glyphs' coverage. */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdlib.h>
#include <string.h>

#include "SDL/SDL_ttf.h"

/* Opens a scalable font from memory and renders a line in two passes over the same glyphs.
   SizeText first measures the line, then TTF_RenderText_Blended allocates the surface and draws
   each glyph's coverage into its alpha. Both passes get boxes from LoadGlyph and spacing from
   Kerning, so a change to the pen movement in one must be made in the other. TTF_Init must succeed
   before a font is opened, and fonts are closed before the last TTF_Quit, which destroys the
   library their faces belong to. */
#define FLOOR(x) (((x) & -64) / 64)
/* FreeType measures in 1/64 pixel. Masking before dividing rounds negatives properly too: 100
   gives floor 1 and ceiling 2, -100 gives -2 and -1. */
#define CEIL(x) ((((x) + 63) & -64) / 64)

/* Whole pixels relative to the pen and the baseline, y upwards; yoffset instead counts rows down
   from the top of the surface. */
typedef struct {
	FT_UInt index;
	int minx, maxx, miny, maxy, yoffset, advance;
} GlyphBox;

struct _TTF_Font {
	FT_Face face;
	/* FreeType reads the font from this buffer without copying it, so it is freed only after the
	   face. */
	unsigned char *data;
	int ascent, descent, height;
};

static FT_Library library;
/* Counts the TTF_Init calls not yet matched by TTF_Quit; a failed start leaves it at 0. */
static int initialised;

int TTF_Init(void)
{
	if (!initialised) {
		if (FT_Init_FreeType(&library) != 0) {
			TTF_SetError("Couldn't init FreeType engine");
			return -1;
		}
	}
	initialised++;
	return 0;
}

int TTF_WasInit(void) { return initialised; }

void TTF_Quit(void)
{
	if (initialised && --initialised == 0) FT_Done_FreeType(library);
}

TTF_Font *TTF_OpenFontRW(SDL_RWops *src, int freesrc, int ptsize)
{
	if (!initialised) {
		TTF_SetError("Library not initialized");
		if (src && freesrc) SDL_RWclose(src);
		return NULL;
	}
	if (src == NULL) {
		TTF_SetError("Passed a NULL font source");
		return NULL;
	}
	/* The font runs from the stream's current position to its end, so it may follow other data. */
	int start = SDL_RWtell(src);
	int size = SDL_RWseek(src, 0, RW_SEEK_END) - start;
	SDL_RWseek(src, start, RW_SEEK_SET);
	TTF_Font *font = (TTF_Font *)calloc(1, sizeof(TTF_Font));
	font->data = (unsigned char *)malloc(size > 0 ? size : 1);
	int read = size > 0 && SDL_RWread(src, font->data, size, 1) == 1;
	if (freesrc) SDL_RWclose(src);
	/* The tests stop at the first failure. calloc left face null, so the cleanup can tell whether
	   there is a face to release. */
	if (!read || FT_New_Memory_Face(library, font->data, size, 0, &font->face) != 0 ||
	    !FT_IS_SCALABLE(font->face) || FT_Set_Char_Size(font->face, 0, ptsize * 64, 0, 0) != 0) {
		TTF_SetError("Couldn't load font file");
		if (font->face) FT_Done_Face(font->face);
		free(font->data);
		free(font);
		return NULL;
	}
	/* y_scale turns font units into 1/64 pixels. With an ascent of 12 and a descent of -3, the
	   height is 16. */
	FT_Fixed scale = font->face->size->metrics.y_scale;
	font->ascent = CEIL(FT_MulFix(font->face->ascender, scale));
	font->descent = CEIL(FT_MulFix(font->face->descender, scale));
	font->height = font->ascent - font->descent + 1;
	return font;
}

TTF_Font *TTF_OpenFont(const char *file, int ptsize)
{
	/* A file that cannot be opened arrives as a null source, which TTF_OpenFontRW rejects. */
	return TTF_OpenFontRW(SDL_RWFromFile(file, "rb"), 1, ptsize);
}

void TTF_CloseFont(TTF_Font *font)
{
	if (font == NULL) return;
	FT_Done_Face(font->face);
	free(font->data);
	free(font);
}

/* Loads the glyph of character `c` into the face's slot and fills its box. */
static int LoadGlyph(TTF_Font *font, Uint16 c, GlyphBox *box)
{
	/* Latin-1 codes equal the first 256 Unicode ones. A character the font lacks gives index 0,
	   the missing-glyph shape, and not an error. */
	box->index = FT_Get_Char_Index(font->face, c);
	if (FT_Load_Glyph(font->face, box->index, FT_LOAD_DEFAULT) != 0) {
		TTF_SetError("Couldn't find glyph");
		return -1;
	}
	const FT_Glyph_Metrics *metrics = &font->face->glyph->metrics;
	/* A bearing of -20 and a width of 300 give minx -1 and maxx 4. */
	box->minx = FLOOR(metrics->horiBearingX);
	box->maxx = box->minx + CEIL(metrics->width);
	box->maxy = FLOOR(metrics->horiBearingY);
	box->miny = box->maxy - CEIL(metrics->height);
	box->yoffset = font->ascent - box->maxy;
	box->advance = CEIL(metrics->horiAdvance);
	return 0;
}

static int Kerning(TTF_Font *font, FT_UInt previous, FT_UInt index)
{
	/* Index 0 is also what callers pass before the first glyph, so a line never starts with
	   kerning. */
	if (!FT_HAS_KERNING(font->face) || previous == 0 || index == 0) return 0;
	FT_Vector delta;
	FT_Get_Kerning(font->face, previous, index, FT_KERNING_DEFAULT, &delta);
	return delta.x >> 6;
}

/* The width and height of the surface that holds the line. */
static int SizeText(TTF_Font *font, const unsigned char *text, int *w, int *h)
{
	int x = 0, minx = 0, maxx = 0, miny = 0;
	FT_UInt previous = 0;
	for (; *text; text++) {
		GlyphBox box;
		if (LoadGlyph(font, *text, &box) != 0) return -1;
		x += Kerning(font, previous, box.index);
		/* A glyph reaching left of the line's start widens the surface. With minx -1, maxx 2 and
		   advance 3, a lone glyph needs 3 + 1 = 4 columns. */
		if (x + box.minx < minx) minx = x + box.minx;
		int right = x + (box.advance > box.maxx ? box.advance : box.maxx);
		if (right > maxx) maxx = right;
		x += box.advance;
		if (box.miny < miny) miny = box.miny;
		previous = box.index;
	}
	*w = maxx - minx;
	*h = font->ascent - miny;
	/* Lines without deep descenders still get the font's full height. */
	if (*h < font->height) *h = font->height;
	return 0;
}

SDL_Surface *TTF_RenderText_Blended(TTF_Font *font, const char *text, SDL_Color fg)
{
	const unsigned char *line = (const unsigned char *)text;
	int width, height;
	if (font == NULL || text == NULL) {
		TTF_SetError("Passed a NULL pointer");
		return NULL;
	}
	/* Empty text ends here too, as its width stays 0. */
	if (SizeText(font, line, &width, &height) < 0 || width == 0) {
		TTF_SetError("Text has zero width");
		return NULL;
	}
	SDL_Surface *surface = SDL_AllocSurface(SDL_SWSURFACE, width, height, 32, 0x00FF0000,
	                                        0x0000FF00, 0x000000FF, 0xFF000000);
	if (surface == NULL) return NULL;
	Uint32 *end = (Uint32 *)surface->pixels + surface->pitch / 4 * surface->h;
	Uint32 pixel = (fg.r << 16) | (fg.g << 8) | fg.b;
	SDL_FillRect(surface, NULL, pixel); /* the colour with alpha 0 */

	int xstart = 0, first = 1;
	FT_UInt previous = 0;
	for (; *line; line++) {
		GlyphBox box;
		if (LoadGlyph(font, *line, &box) != 0 ||
		    FT_Render_Glyph(font->face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
			TTF_SetError("Couldn't find glyph");
			SDL_FreeSurface(surface);
			return NULL;
		}
		const FT_Bitmap *bitmap = &font->face->glyph->bitmap;
		int columns = bitmap->width;
		/* Keeps a bitmap wider than the measured box from drawing beyond it. */
		if (columns > box.maxx - box.minx) columns = box.maxx - box.minx;
		xstart += Kerning(font, previous, box.index);
		/* Moves the pen right by what SizeText added on the left, so a first glyph with minx -1
		   starts in column 0. */
		if (first && box.minx < 0) xstart -= box.minx;
		first = 0;
		for (int row = 0; row < (int)bitmap->rows; ++row) {
			/* A glyph taller than the ascent has a negative yoffset; its rows outside the surface
			   are skipped. */
			if (row + box.yoffset < 0 || row + box.yoffset >= surface->h) continue;
			Uint32 *dst = (Uint32 *)surface->pixels + (row + box.yoffset) * surface->pitch / 4 +
			              xstart + box.minx;
			const Uint8 *src = bitmap->buffer + bitmap->pitch * row;
			/* The colour bits are already there, so the OR changes alpha alone. Where glyphs
			   overlap their coverage bits merge: 0x80 and 0x40 give 0xC0. */
			for (int col = columns; col > 0 && dst < end; --col) *dst++ |= pixel | ((Uint32)*src++ << 24);
		}
		xstart += box.advance;
		previous = box.index;
	}
	return surface;
}
