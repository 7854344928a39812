// The timed sequences and the state changes that end them.
#include "animations.h"

#include "assets.h"
#include "game_state.h"
#include "screens.h"
#include "tomb_field.h"

// Each draw function paints one frame of its sequence and also counts it down, so the number of
// calls sets the speed. The start functions load the counters kept here; when one runs out, the
// draw function picks what follows. An opening leads to a discovery, a search or back to Play, a
// discovery to the next hunt or the result, and the result to the title. Only startResult sets
// gameState itself; the other starts leave that to their caller.
int openingTomb = -1;
int openingFrames = 0;
bool openingWasStuck = false;
int searchTomb = -1;
int searchFrames = 0;
int searchStep = 0;
int searchImage = 0;
int discoveryFrames = 0;
int resultAlpha = 255;
int resultFrames = 0;
SDL_Rect resultPos1 = {0, 0, 0, 0};
SDL_Rect resultPos2 = {0, 0, 0, 0};

namespace {

bool onField(int tomb) { return tomb >= 0 && tomb < TombCount; }

void playOnce(Mix_Chunk* sound) { Mix_PlayChannel(-1, sound, 0); }

// Occupant image 0..3 to tomb image: straight ahead, one side, straight ahead, other side.
int occupantTombImage(int image) { return image == 1 ? 7 : (image == 3 ? 8 : 6); }

void setFade(SDL_Surface* image, int alpha) {
  // Full alpha is SDL 1.2's opaque blit, asked for as one: sdl12-compat would draw a palette
  // picture blended at alpha 255 not at all.
  if (alpha >= SDL_ALPHA_OPAQUE) {
    SDL_SetAlpha(image, 0, SDL_ALPHA_OPAQUE);
    return;
  }
  SDL_SetAlpha(image, SDL_SRCALPHA, static_cast<Uint8>(alpha));
}

void clearFade(SDL_Surface* image) { SDL_SetAlpha(image, 0, 255); }

// A copy, because a blit writes the clipped rectangle back.
void blitAtPos(SDL_Surface* image, SDL_Rect pos, int dx) { blitAt(image, pos.x + dx, pos.y); }

}  // namespace

void startOpening(int tomb) {
  if (!onField(tomb)) return;
  openingFrames = OpeningLength;
  openingTomb = tomb;
  openingWasStuck = field.stateAt(tomb) == TombState::Stuck;
  playOnce(openSound);
}

void startSearch(int tomb) {
  searchFrames = SearchLength;
  searchImage = 0;
  searchStep = SearchImageLength;
  searchTomb = tomb;
  playOnce(searchSound);
}

void startDiscovery() {
  playOnce(ohhSound);
  discoveryFrames = DiscoveryLength;
}

void startResult() {
  playOnce(clapSound);
  resultPos1 = {20, 80, 0, 0};
  resultPos2 = {20, 140, 0, 0};
  resultAlpha = 255;
  resultFrames = ResultHoldLength;
  gameState = GameState::Result;
}

void drawOpening() {
  drawField(openingTomb);
  if (onField(openingTomb) && openingFrames > 0) {
    --openingFrames;
    // The counter runs down, so image 1 comes first; the second image follows once
    // OpeningSecondImageAt frames or fewer are left.
    const int image = openingFrames <= OpeningSecondImageAt ? (openingWasStuck ? 4 : 2) : 1;
    blitAt(tombImage(image), tombX(openingTomb), tombY(openingTomb));
  } else {
    switch (field.stateAt(openingTomb)) {
      case TombState::Found:
        startDiscovery();
        gameState = GameState::Discovery;
        break;
      case TombState::Silent:
      case TombState::HintLater:
      case TombState::HintEarlier:
        startSearch(openingTomb);
        gameState = GameState::OccupantSearch;
        break;
      default:
        gameState = GameState::Play;
        passTurn();
        break;
    }
    openingTomb = -1;
    openingFrames = 0;
  }
  drawCursor();
  drawScores();
}

void drawSearch() {
  if (onField(searchTomb) && searchFrames > 0) {
    drawField(searchTomb);
    --searchFrames;
    // The step drops before the blit, so the first image shows one frame less: with a length of
    // 10, image 0 lasts 9 frames and each later one 10.
    if (--searchStep <= 0) {
      searchStep = SearchImageLength;
      searchImage = (searchImage + 1) % 4;
    }
    blitAt(tombImage(occupantTombImage(searchImage)), tombX(searchTomb), tombY(searchTomb));
  } else {
    drawField(-1);
    searchFrames = 0;
    searchTomb = -1;
    gameState = GameState::Play;
    passTurn();
  }
  drawScores();
}

void drawDiscovery() {
  drawField(-1);
  drawScores();
  if (--discoveryFrames > 0) return;
  discoveryFrames = 0;
  // Play must be set before startResult, which replaces it with Result; the other way round the
  // result would never show.
  gameState = GameState::Play;
  nextHunt();
  if (score1 >= targetScore || score2 >= targetScore) startResult();
}

void drawResult() {
  SDL_FillRect(screen, nullptr, 0);
  SDL_Surface* player2Image = playerMode == 2 ? playerImages[1] : playerImages[2];
  blitAtPos(playerImages[0], resultPos1, 0);
  blitAtPos(digitImages[score1], resultPos1, 20);
  blitAtPos(player2Image, resultPos2, 0);
  blitAtPos(digitImages[score2], resultPos2, 20);
  if (score1 >= targetScore) {
    // The test precedes the step, so x stops just past the end: from 20 in steps of 3 with an end
    // of 100, it rests at 101.
    if (resultPos1.x <= ResultSlideEnd) resultPos1.x += ResultSlideStep;
    // Both possible opponents' pictures are faded, so this branch need not ask playerMode which
    // one is shown.
    setFade(playerImages[1], resultAlpha);
    setFade(playerImages[2], resultAlpha);
    setFade(digitImages[score2], resultAlpha);
  } else {
    if (resultPos2.x <= ResultSlideEnd) resultPos2.x += ResultSlideStep;
    setFade(playerImages[0], resultAlpha);
    setFade(digitImages[score1], resultAlpha);
  }
  resultAlpha -= ResultFadeStep;
  // The hold starts only after the fade: alpha falls below 0 again on each later frame, is put
  // back to 0 and takes one frame off resultFrames.
  if (resultAlpha < 0) {
    resultAlpha = 0;
    if (resultFrames > 0) --resultFrames;
  }
  if (resultFrames == 0) {
    // A surface keeps its alpha between blits, so without this the pictures would stay faded
    // wherever they are drawn next.
    clearFade(playerImages[1]);
    clearFade(playerImages[2]);
    clearFade(digitImages[score2]);
    clearFade(playerImages[0]);
    clearFade(digitImages[score1]);
    gameState = GameState::Title;
  }
}
