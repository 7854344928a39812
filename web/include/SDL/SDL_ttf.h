/* The part of SDL_ttf 2.0 the games use, for the web build: a TrueType font at a point size
   and one line of Latin-1 text rendered blended, laid out and drawn as SDL_ttf 2.0.11 does
   with the same FreeType, so the text shows the same pixels as natively. */
#ifndef SDL_TTF_H_WEB
#define SDL_TTF_H_WEB

#include "SDL.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _TTF_Font TTF_Font;

extern DECLSPEC int SDLCALL TTF_Init(void);
extern DECLSPEC int SDLCALL TTF_WasInit(void);
extern DECLSPEC void SDLCALL TTF_Quit(void);
extern DECLSPEC TTF_Font *SDLCALL TTF_OpenFont(const char *file, int ptsize);
extern DECLSPEC TTF_Font *SDLCALL TTF_OpenFontRW(SDL_RWops *src, int freesrc, int ptsize);
extern DECLSPEC void SDLCALL TTF_CloseFont(TTF_Font *font);
extern DECLSPEC SDL_Surface *SDLCALL TTF_RenderText_Blended(TTF_Font *font, const char *text,
                                                           SDL_Color fg);

#define TTF_SetError SDL_SetError
#define TTF_GetError SDL_GetError

#ifdef __cplusplus
}
#endif

#endif
