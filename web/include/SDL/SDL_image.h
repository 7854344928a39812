/* The part of SDL_image 1.2 the games use, for the web build: PNG pictures from a file or a
   read stream, decoded as SDL_image 1.2.12 decodes them (same surface formats, palettes and
   colour keys), so the games draw the same pixels as natively. */
#ifndef SDL_IMAGE_H_WEB
#define SDL_IMAGE_H_WEB

#include "SDL.h"

#ifdef __cplusplus
extern "C" {
#endif

extern DECLSPEC SDL_Surface *SDLCALL IMG_Load(const char *file);
extern DECLSPEC SDL_Surface *SDLCALL IMG_Load_RW(SDL_RWops *src, int freesrc);
extern DECLSPEC SDL_Surface *SDLCALL IMG_LoadPNG_RW(SDL_RWops *src);

#define IMG_SetError SDL_SetError
#define IMG_GetError SDL_GetError

#ifdef __cplusplus
}
#endif

#endif
