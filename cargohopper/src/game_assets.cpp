// Loading the run's assets (filled in by the frame-loop work).
#include "game_assets.h"

BitmapFont* smallFont = nullptr;
BitmapFont* bigFont = nullptr;
SDL_Surface* splashOneImage = nullptr;
SDL_Surface* splashTwoImage = nullptr;
SDL_Surface* menuBackground = nullptr;
SDL_Surface* truckRightImage = nullptr;
SDL_Surface* truckRightGearImage = nullptr;
SDL_Surface* truckLeftImage = nullptr;
SDL_Surface* truckLeftGearImage = nullptr;
SDL_Surface* stargateImage = nullptr;
SDL_Surface* winnerImage = nullptr;
SDL_Surface* cargoImage = nullptr;
SDL_Surface* lifeSymbolImage = nullptr;
SDL_Surface* flameLeftImage = nullptr;
SDL_Surface* flameRightImage = nullptr;
SDL_Surface* flameUpImage = nullptr;
SDL_Surface* flameDownImage = nullptr;

SDL_Surface* LoadConverted(const char*, bool) { return nullptr; }
void LoadGameAssets(SDL_Surface*) {}
bool AssetsComplete() { return true; }
