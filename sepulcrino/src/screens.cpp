// The still screens, redrawn whole every frame from the game variables and the field.
#include "screens.h"

#include "assets.h"
#include "game_state.h"
#include "handheld.h"
#include "surfaces.h"

// Draws the title, play and help screens from the current game variables, keeping nothing between
// frames. Each screen first covers the old picture, with a black fill or the full-size background,
// and then blits its parts from back to front. Tomb states are turned into image numbers, and tomb
// numbers into pixel positions, while the field is drawn.
const char* const helpLines[HelpLineCount] = {
    "El objetivo del juego es encontrar al fulanito que se ha",
    "escondido en una de las tumbas.",
    // Split after the \xed escape, which would otherwise take the "a" as a hex digit.
    ("Algunas de las tumbas estar\xe1n vac\xed"
     "as, otras atascadas,"),
    "pero insistiendo se abrir\xe1n.",
    "Tambi\xe9n encontraremos ocupantes que nos indicar\xe1n",
    "hacia qu\xe9 lado se ha escondido el fulanito. La",
    "direcci\xf3n de las tumbas es de arriba hacia abajo y de",
    "izquierda a derecha.",
    "Suerte en tu b\xfasqueda.",
};
const int helpLineY[HelpLineCount] = {10, 30, 50, 70, 90, 110, 130, 150, 190};

void blitAt(SDL_Surface* image, int x, int y) { BlitAt(image, screen, x, y); }

int tombImageNumberFor(TombState state) {
  switch (state) {
    case TombState::Found: return 5;
    case TombState::Closed: return 1;
    case TombState::Stuck: return 3;
    case TombState::Empty: return 12;
    case TombState::Silent: return 11;
    case TombState::HintLater: return 10;
    case TombState::HintEarlier: return 9;
  }
  // A value outside the enum shows as a closed tomb.
  return 1;
}

void drawText(SDL_Surface* surface, const char* text, int x, int y, Uint8 r, Uint8 g, Uint8 b) {
  // Without a font, or when rendering fails, nothing is drawn. The text is taken as Latin-1, which
  // is why the help lines use single-byte escapes.
  if (!font) return;
  const SDL_Color colour = {r, g, b, 0};
  SDL_Surface* rendered = TTF_RenderText_Blended(font, text, colour);
  if (!rendered) return;
  BlitAt(rendered, surface, x, y);
  SDL_FreeSurface(rendered);
}

void drawTitle() {
  SDL_FillRect(screen, nullptr, 0);
  blitAt(titleImage, 42, 0);
  blitAt(playerImages[0], 130, 150);
  blitAt(versusImage, 150, 150);
  // The opponent's icon: the computer's is at index 2, player 2's at index 1.
  blitAt(playerMode == 1 ? playerImages[2] : playerImages[1], 170, 150);
  blitAt(scoreBackImage, 150, 180);
  // Blitted after its backing, which would otherwise cover it.
  blitAt(digitImages[targetScore], 150, 180);
  blitAt(helpImage, 150, 210);
  if (menuItem == 0) blitAt(selectionImage, 100, 150);
  if (menuItem == 1) blitAt(selectionImage, 100, 180);
}

void drawField(int skipTomb) {
  blitAt(backgroundImage, 0, 0);
  for (int tomb = 0; tomb < TombCount; ++tomb) {
    if (tomb == skipTomb) continue;
    // Tomb 37 lands at x = 100 + 20 * 7 = 240, y = 20 + 20 * 3 = 80.
    blitAt(tombImage(tombImageNumberFor(field.stateAt(tomb))), tombX(tomb), tombY(tomb));
  }
}

void drawCursor() {
  if (!isHumanTurn()) return;
  blitAt(cursorImage, FieldLeft + TombPitch * cursorCol, FieldTop + TombPitch * cursorRow);
}

void drawScores() {
  blitAt(playerImages[0], 20, 80);
  if (turn == 1) blitAt(scoreBackImage, 40, 80);
  // The score is the index into the ten digit images, so it must stay within 0..9.
  blitAt(digitImages[score1], 40, 80);
  blitAt(playerMode == 2 ? playerImages[1] : playerImages[2], 20, 140);
  if (turn == 2) blitAt(scoreBackImage, 40, 140);
  blitAt(digitImages[score2], 40, 140);
}

void drawPlay() {
  // The field comes first because its background would paint over the cursor and scores.
  drawField(-1);
  drawCursor();
  drawScores();
}

void drawHelp() {
  SDL_FillRect(screen, nullptr, 0);
  for (int line = 0; line < HelpLineCount; ++line) {
    drawText(screen, helpLines[line], 10, helpLineY[line], 255, 255, 255);
  }
}
