/* PNG decoding as SDL_image 1.2.12 does it: 16-bit channels stripped to 8, small depths
   unpacked to a byte a pixel, grey expanded; a palette with exactly one fully transparent
   entry becomes an 8-bit surface with that colour key, any other transparency an alpha
   channel; an RGB picture's transparent colour becomes its key. */
#include <png.h>
#include <stdlib.h>

#include "SDL/SDL_image.h"

/* Decodes one PNG from an SDL_RWops into a new software surface that the caller frees. The three
   public calls meet in LoadPNG; the two general loaders first test the signature with IsPNG, while
   IMG_LoadPNG_RW leaves that to libpng. libpng pulls its bytes through ReadData, where a short
   read calls png_error, which does not return but jumps to the setjmp cleanup in LoadPNG. */
static void ReadData(png_structp png, png_bytep area, png_size_t size)
{
	SDL_RWops *src = (SDL_RWops *)png_get_io_ptr(png);
	if (SDL_RWread(src, area, size, 1) != 1) png_error(png, "Read error");
}

static int IsPNG(SDL_RWops *src)
{
	static const Uint8 signature[4] = {0x89, 'P', 'N', 'G'};
	Uint8 magic[4];
	/* The four bytes are read and the stream is put back where it stood, because LoadPNG must see
	   the signature again. */
	int start = SDL_RWtell(src);
	int is = SDL_RWread(src, magic, sizeof magic, 1) == 1 && SDL_memcmp(magic, signature, 4) == 0;
	SDL_RWseek(src, start, RW_SEEK_SET);
	return is;
}

static SDL_Surface *LoadPNG(SDL_RWops *src)
{
	/* Both pointers change after setjmp, so without volatile their values would be indeterminate
	   in the cleanup after a longjmp. */
	SDL_Surface *volatile surface = NULL;
	png_bytep *volatile rows = NULL;
	png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
	png_infop info = png ? png_create_info_struct(png) : NULL;
	/* A null info stands for either allocation failing, since it is not tried without png. */
	if (info == NULL) {
		IMG_SetError("Couldn't allocate memory for PNG file");
		png_destroy_read_struct(&png, NULL, NULL);
		return NULL;
	}
	if (setjmp(png_jmpbuf(png))) {
		IMG_SetError("Error reading the PNG file.");
		SDL_FreeSurface(surface);
		free(rows);
		png_destroy_read_struct(&png, &info, NULL);
		return NULL;
	}
	png_set_read_fn(png, src, ReadData);
	png_read_info(png, info);
	png_uint_32 width, height;
	int depth, colourType;
	png_get_IHDR(png, info, &width, &height, &depth, &colourType, NULL, NULL, NULL);
	png_set_strip_16(png);
	png_set_packing(png);
	/* Packing alone would keep small grey values as they are; expanding scales them to the full
	   range, so a 2-bit 1 becomes 85. */
	if (colourType == PNG_COLOR_TYPE_GRAY) png_set_expand(png);

	int key = -1;
	png_color_16p transparent = NULL;
	if (png_get_valid(png, info, PNG_INFO_tRNS)) {
		png_bytep alphas;
		int count;
		png_get_tRNS(png, info, &alphas, &count, &transparent);
		if (colourType == PNG_COLOR_TYPE_PALETTE) {
			int i, clear = -1;
			/* Alphas 255, 255, 0, 255 run to the end and give key 2. Alphas 0, 255, 0 stop at the
			   second clear entry and 255, 128 at the translucent one, so both expand to an alpha
			   channel. With all entries opaque, key stays -1. */
			for (i = 0; i < count; i++) {
				if (alphas[i] == 0) {
					if (clear >= 0) break;
					clear = i;
				} else if (alphas[i] != 255) {
					break;
				}
			}
			if (i == count) key = clear;
			else png_set_expand(png);
		} else {
			key = 0; /* the colour is mapped below, once the surface exists */
		}
	}
	if (colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
	png_read_update_info(png, info);
	/* Read again because the transformations may have changed depth and type: an expanded palette
	   picture is no longer a palette picture from here on. */
	png_get_IHDR(png, info, &width, &height, &depth, &colourType, NULL, NULL, NULL);

	int channels = png_get_channels(png, info);
	Uint32 rmask = 0, gmask = 0, bmask = 0, amask = 0;
	if (colourType != PNG_COLOR_TYPE_PALETTE) {
		rmask = 0x000000FF;
		gmask = 0x0000FF00;
		bmask = 0x00FF0000;
		amask = channels == 4 ? 0xFF000000 : 0;
	}
	surface = SDL_AllocSurface(SDL_SWSURFACE, width, height, depth * channels, rmask, gmask, bmask,
	                           amask);
	if (surface == NULL) {
		png_destroy_read_struct(&png, &info, NULL);
		return NULL;
	}
	if (key != -1) {
		/* A palette key is already an index. For an 8-bit RGB picture the colour 3, 5, 7 becomes
		   0x070503 under the masks above. */
		if (colourType != PNG_COLOR_TYPE_PALETTE)
			key = SDL_MapRGB(surface->format, (Uint8)transparent->red, (Uint8)transparent->green,
			                 (Uint8)transparent->blue);
		SDL_SetColorKey(surface, SDL_SRCCOLORKEY, key);
	}
	/* libpng writes straight into the surface. Rows are spaced by pitch, which can exceed the
	   pixel bytes. */
	rows = (png_bytep *)malloc(sizeof(png_bytep) * height);
	for (png_uint_32 row = 0; row < height; row++)
		rows[row] = (png_bytep)surface->pixels + row * surface->pitch;
	png_read_image(png, rows);

	SDL_Palette *palette = surface->format->palette;
	if (palette) {
		png_colorp colours;
		int count = 0;
		png_get_PLTE(png, info, &colours, &count);
		if (colourType == PNG_COLOR_TYPE_GRAY) {
			palette->ncolors = 256;
			for (int i = 0; i < 256; i++)
				palette->colors[i].r = palette->colors[i].g = palette->colors[i].b = i;
		} else if (count > 0) {
			palette->ncolors = count;
			for (int i = 0; i < count; i++) {
				palette->colors[i].r = colours[i].red;
				palette->colors[i].g = colours[i].green;
				palette->colors[i].b = colours[i].blue;
			}
		}
	}
	free(rows);
	png_destroy_read_struct(&png, &info, NULL);
	return surface;
}

SDL_Surface *IMG_LoadPNG_RW(SDL_RWops *src)
{
	return src ? LoadPNG(src) : NULL;
}

SDL_Surface *IMG_Load_RW(SDL_RWops *src, int freesrc)
{
	if (src == NULL) {
		IMG_SetError("Passed a NULL data source");
		return NULL;
	}
	SDL_Surface *image = NULL;
	if (IsPNG(src)) image = LoadPNG(src);
	else IMG_SetError("Unsupported image format");
	/* Closed whether or not decoding succeeded, so the caller must not close it again. */
	if (freesrc) SDL_RWclose(src);
	return image;
}

SDL_Surface *IMG_Load(const char *file)
{
	SDL_RWops *src = SDL_RWFromFile(file, "rb");
	return src ? IMG_Load_RW(src, 1) : NULL;
}
