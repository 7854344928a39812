// Writes every screen as a PNG for a person to look at (build/<build>/screenshots/), and
// the two pictures that the README shows.
#include "game_fixture.h"

namespace {

// A field with every kind of tomb, as a game in progress shows it.
void arrangeMixedField() {
  const TombState states[] = {TombState::Empty, TombState::Silent, TombState::HintLater,
                              TombState::HintEarlier, TombState::Stuck};
  for (int tomb = 0; tomb < TombCount; ++tomb) {
    field.tombs[tomb] = (tomb * 7) % 10 < 4 ? states[(tomb * 3) % 5] : TombState::Closed;
  }
}

}  // namespace

TEST_F(SepulcrinoGame, ScreenshotsOfEveryScreen) {
  frames(1);
  SaveScreenshot(screen, "sepulcrino-title.png");
  startGame(1);
  score1 = 2;
  score2 = 1;
  arrangeMixedField();
  field.hidden = 99;
  cursorRow = 3;
  cursorCol = 6;
  frames(1);
  SaveScreenshot(screen, "sepulcrino-play.png");
  openWithCursor(36);  // closed in the mixed field
  frames(10);
  SaveScreenshot(screen, "sepulcrino-opening.png");
  field.tombs[36] = TombState::Silent;
  frames(10);
  SaveScreenshot(screen, "sepulcrino-search.png");
  gameState = GameState::Discovery;
  field.tombs[99] = TombState::Found;
  discoveryFrames = 40;
  frames(1);
  SaveScreenshot(screen, "sepulcrino-discovery.png");
  score1 = targetScore;
  startResult();
  frames(40);
  SaveScreenshot(screen, "sepulcrino-result.png");
  gameState = GameState::Help;
  frames(1);
  SaveScreenshot(screen, "sepulcrino-help.png");
}

TEST_F(SepulcrinoGame, ScreenshotOfEveryTombImage) {
  drawField(-1);
  for (int image = 1; image <= TombImageCount; ++image)
    blitAt(tombImage(image), tombX(image - 1), tombY(0));
  for (int digit = 0; digit <= 9; ++digit) blitAt(digitImages[digit], tombX(digit), tombY(10));
  for (int player = 0; player < 3; ++player) blitAt(playerImages[player], tombX(player), tombY(20));
  blitAt(scoreBackImage, tombX(3), tombY(20));
  blitAt(versusImage, tombX(4), tombY(20));
  blitAt(selectionImage, tombX(5), tombY(20));
  blitAt(helpImage, tombX(6), tombY(20));
  blitAt(cursorImage, tombX(7), tombY(20));
  blitAt(endImage, tombX(30), tombY(30));
  SaveScreenshot(screen, "sepulcrino-pictures.png");
}
