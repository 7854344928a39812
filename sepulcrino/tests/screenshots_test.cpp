// Writes every screen as a PNG for a person to look at (build/<build>/screenshots/): the
// title, play with every kind of tomb, each animation, the discovery, the result while the
// loser fades, the help, and every picture side by side. sepulcrino/docs/ keeps the title
// and play shots that the README shows. Each shot is checked at what it must show, so a
// screenshot never records a screen that is wrong.
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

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

// Every pixel at (x, y) shows the topmost of `layers` (equal-sized 8-bit images drawn in
// this order) that is not transparent there; pixels where all are transparent are not looked at.
bool showsLayered(const std::vector<SDL_Surface*>& layers, int x, int y) {
  for (int row = 0; row < layers[0]->h; ++row) {
    for (int col = 0; col < layers[0]->w; ++col) {
      for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Uint8 index =
            static_cast<const Uint8*>((*layer)->pixels)[row * (*layer)->pitch + col];
        if (((*layer)->flags & SDL_SRCCOLORKEY) && index == (*layer)->format->colorkey) continue;
        if (!(ReadRgb(*layer, col, row) == ReadRgb(screen, x + col, y + row))) return false;
        break;
      }
    }
  }
  return true;
}

// Some pixel of the 20x20 block at (x, y) is neither black nor part of `image` drawn there
// unchanged: the image shows, blended with the black behind it.
bool showsFaded(SDL_Surface* image, int x, int y) {
  if (showsImage(image, x, y)) return false;
  for (int row = 0; row < 20; ++row) {
    for (int col = 0; col < 20; ++col) {
      if (!(ReadRgb(screen, x + col, y + row) == Rgb{0, 0, 0})) return true;
    }
  }
  return false;
}

bool isBlack(int x, int y) { return ReadRgb(screen, x, y) == Rgb{0, 0, 0}; }

}  // namespace

TEST_F(SepulcrinoGame, ScreenshotsOfEveryScreen) {
  frames(1);
  save("title");
  EXPECT_TRUE(showsImage(titleImage, 42, 0));
  EXPECT_TRUE(showsImage(playerImages[0], 130, 150));
  EXPECT_TRUE(showsImage(versusImage, 150, 150));
  EXPECT_TRUE(showsImage(playerImages[2], 170, 150));  // against the computer
  EXPECT_TRUE(showsImage(digitImages[3], 150, 180));
  EXPECT_TRUE(showsImage(helpImage, 150, 210));
  EXPECT_TRUE(showsImage(selectionImage, 100, 150));
  EXPECT_TRUE(isBlack(10, 100) && isBlack(300, 100) && isBlack(60, 200));

  startGame(1);
  arrangeHuntInProgress();
  frames(1);
  save("play");
  // Every tomb shows a tomb image, the same one for the same state and a different one for
  // each state (which image stands for which state is the field test's); the cursor's tomb
  // shows its state's image under the cursor.
  const int cursorTomb = 63;
  std::map<TombState, int> imageOfState;
  std::set<int> imagesShown;
  for (int tomb = 0; tomb < TombCount; ++tomb) {
    if (tomb == cursorTomb) continue;
    const int image = tombImageShownAt(tomb);
    EXPECT_GT(image, 0) << "tomb " << tomb;
    const auto seen = imageOfState.emplace(field.stateAt(tomb), image);
    EXPECT_EQ(seen.first->second, image) << "tomb " << tomb;
    imagesShown.insert(image);
  }
  std::set<TombState> shownStates;
  for (const auto& [state, image] : imageOfState) shownStates.insert(state);
  EXPECT_EQ(shownStates,
            (std::set<TombState>{TombState::Closed, TombState::Stuck, TombState::Empty,
                                 TombState::Silent, TombState::HintLater, TombState::HintEarlier}));
  EXPECT_EQ(imagesShown.size(), imageOfState.size());
  ASSERT_EQ(imageOfState.count(field.stateAt(cursorTomb)), 1u);
  EXPECT_TRUE(showsLayered({tombImage(imageOfState[field.stateAt(cursorTomb)]), cursorImage},
                           tombX(cursorTomb), tombY(cursorTomb)));
  EXPECT_TRUE(showsImage(playerImages[0], 20, 80));
  EXPECT_TRUE(showsImage(digitImages[2], 40, 80));
  EXPECT_TRUE(showsImage(playerImages[2], 20, 140));
  EXPECT_TRUE(showsImage(digitImages[1], 40, 140));
  EXPECT_EQ(ReadRgb(screen, 48, 26), ReadRgb(backgroundImage, 48, 26));  // the moon
  field.ease = 9;  // the openings below open at once

  // Frame 11 of an opening: the lid is off (tomb image 2, or 4 for a stuck tomb), under the
  // cursor.
  field.tombs[64] = TombState::Closed;
  openWithCursor(64);
  frames(10);
  save("opening");
  EXPECT_TRUE(showsLayered({tombImage(2), cursorImage}, tombX(64), tombY(64)));
  while (gameState != GameState::Play) frames(1);

  turn = 1;
  field.tombs[65] = TombState::Stuck;
  openWithCursor(65);
  frames(10);
  save("opening-stuck");
  EXPECT_TRUE(showsLayered({tombImage(4), cursorImage}, tombX(65), tombY(65)));
  while (gameState != GameState::Play) frames(1);

  // Frame 8 of the occupant looking around: tomb image 7.
  turn = 1;
  field.tombs[66] = TombState::Closed;
  openWithCursor(66);
  frames(15 + 8);
  save("occupant");
  ASSERT_EQ(gameState, GameState::OccupantSearch);
  EXPECT_EQ(tombImageShownAt(66), 7);
  while (gameState != GameState::Play) frames(1);

  turn = 1;
  openWithCursor(67);
  frames(15 + 10);
  save("discovery");
  ASSERT_EQ(gameState, GameState::Discovery);
  EXPECT_EQ(tombImageShownAt(67), 5);
  EXPECT_TRUE(showsImage(digitImages[3], 40, 80));

  // Frame 26 of the result: player 1's row has slid to x 70, player 2's is fading.
  targetScore = score1;
  while (gameState != GameState::Result) frames(1);
  frames(26);
  save("result");
  EXPECT_TRUE(showsImage(playerImages[0], 70, 80));
  EXPECT_TRUE(showsImage(digitImages[3], 90, 80));
  EXPECT_TRUE(showsFaded(playerImages[2], 20, 140));
  EXPECT_TRUE(isBlack(10, 10) && isBlack(300, 230));

  // Help: white text on black, from the first line down to the last (bright pixels of the
  // blended text).
  gameState = GameState::Help;
  frames(1);
  save("help");
  EXPECT_EQ(ReadRgb(screen, 0, 0), (Rgb{0, 0, 0}));
  for (int y : {helpLineY[0], helpLineY[HelpLineCount - 1]}) {
    int bright = 0;
    for (int row = y; row < y + 16; ++row) {
      for (int x = 0; x < ScreenWidth; ++x) bright += ReadRgb(screen, x, row).g > 128;
    }
    EXPECT_GT(bright, 40) << "line at y " << y;
  }
}

TEST_F(SepulcrinoGame, ScreenshotOfEveryPicture) {
  struct Placed {
    SDL_Surface* image;
    int x, y;
  };
  std::vector<Placed> placed;
  for (int image = 1; image <= TombImageCount; ++image) {
    placed.push_back({tombImage(image), tombX(image - 1 + image / 11 * 9), tombY(image / 11 * 10)});
  }
  for (int digit = 0; digit <= 9; ++digit) {
    placed.push_back({digitImages[digit], tombX(digit), tombY(20)});
  }
  SDL_Surface* others[] = {playerImages[0], playerImages[1], playerImages[2], scoreBackImage,
                           versusImage,     selectionImage,  helpImage,       cursorImage};
  for (int i = 0; i < 8; ++i) placed.push_back({others[i], tombX(i), tombY(30)});
  placed.push_back({endImage, tombX(40), tombY(40)});

  drawField(-1);
  for (const Placed& p : placed) blitAt(p.image, p.x, p.y);
  save("pictures");
  for (const Placed& p : placed) EXPECT_TRUE(showsImage(p.image, p.x, p.y)) << p.x << "," << p.y;
}
