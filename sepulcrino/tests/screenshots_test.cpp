// Writes every screen as a PNG for a person to look at (build/<build>/screenshots/): the
// title, play with every kind of tomb, each animation, the discovery, the result while the
// loser fades, the help, and every picture side by side. sepulcrino/docs/ keeps the title
// and play shots that the README shows.
#include <cstdlib>

#include "game_fixture.h"

namespace {

// A hunt some way in: the person hides in tomb 67 and a dozen tombs have been tried at
// ease 6, so stuck, empty, silent and pointing tombs all show.
void arrangeHuntInProgress() {
  srand(31);
  field.reset(6);
  field.hidden = 67;
  for (int tomb : {12, 23, 34, 45, 51, 58, 71, 76, 84, 88, 93, 3, 29, 40, 62, 17, 8, 96, 80}) {
    field.open(tomb);
  }
  score1 = 2;
  score2 = 1;
  cursorRow = 6;
  cursorCol = 3;
}

void save(const char* name) { SaveScreenshot(screen, std::string("sepulcrino-") + name + ".png"); }

}  // namespace

TEST_F(SepulcrinoGame, ScreenshotsOfEveryScreen) {
  frames(1);
  save("title");
  startGame(1);
  arrangeHuntInProgress();
  frames(1);
  save("play");
  field.ease = 9;  // the openings below open at once

  field.tombs[64] = TombState::Closed;
  openWithCursor(64);
  frames(10);
  save("opening");
  while (gameState != GameState::Play) frames(1);

  turn = 1;
  field.tombs[65] = TombState::Stuck;
  openWithCursor(65);
  frames(10);
  save("opening-stuck");
  while (gameState != GameState::Play) frames(1);

  turn = 1;
  field.tombs[66] = TombState::Closed;
  openWithCursor(66);
  frames(15 + 8);
  save("occupant");
  while (gameState != GameState::Play) frames(1);

  turn = 1;
  openWithCursor(67);
  frames(15 + 10);
  save("discovery");

  targetScore = score1;
  while (gameState != GameState::Result) frames(1);
  frames(26);
  save("result");

  gameState = GameState::Help;
  frames(1);
  save("help");
}

TEST_F(SepulcrinoGame, ScreenshotOfEveryPicture) {
  drawField(-1);
  for (int image = 1; image <= TombImageCount; ++image) {
    blitAt(tombImage(image), tombX(image - 1 + image / 11 * 9), tombY(image / 11 * 10));
  }
  for (int digit = 0; digit <= 9; ++digit) blitAt(digitImages[digit], tombX(digit), tombY(20));
  SDL_Surface* others[] = {playerImages[0], playerImages[1], playerImages[2], scoreBackImage,
                           versusImage,     selectionImage,  helpImage,       cursorImage};
  for (int i = 0; i < 8; ++i) blitAt(others[i], tombX(i), tombY(30));
  blitAt(endImage, tombX(40), tombY(40));
  save("pictures");
}
