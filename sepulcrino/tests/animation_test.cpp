// The timed sequences read back from the screen: the tomb images of every frame of an
// opening and of an occupant, the discovery pause, the result screen and its fade.
#include <algorithm>
#include <vector>

#include "game_fixture.h"

namespace {

// Runs of (frames, tomb image), expanded to one image per frame.
std::vector<int> expand(const std::vector<std::pair<int, int>>& runs) {
  std::vector<int> images;
  for (const auto& [count, image] : runs) images.insert(images.end(), count, image);
  return images;
}

std::vector<Uint32> screenPixels() {
  std::vector<Uint32> pixels;
  SDL_LockSurface(screen);
  for (int y = 0; y < screen->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(screen->pixels) +
                                                        y * screen->pitch);
    pixels.insert(pixels.end(), row, row + screen->w);
  }
  SDL_UnlockSurface(screen);
  return pixels;
}

}  // namespace

// The frame in which a tomb opens draws the field once, and shows what the Play step's picture
// with the opening's first frame drawn over it shows, whatever the screen held before.
TEST_F(SepulcrinoGame, TheFrameOfAnOpeningShowsPlayWithTheOpeningDrawnOverIt) {
  const struct {
    const char* opener;
    bool computer;
  } cases[] = {{"the player", false}, {"the computer", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opener);
    gameState = GameState::Title;
    startGame(c.computer ? 1 : 2);
    for (int t = 0; t < TombCount; ++t) field.tombs[t] = static_cast<TombState>(1 + t % 6);
    field.tombs[44] = TombState::Closed;
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 0, 255));
    if (c.computer) {
      openByComputer(44);
    } else {
      openWithCursor(44);
    }
    ASSERT_EQ(gameState, GameState::Opening);
    ASSERT_EQ(openingTomb, 44);
    const std::vector<Uint32> shown = screenPixels();

    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 0, 255));
    drawPlay();
    ++openingFrames;  // the opening's first frame once more
    drawOpening();
    EXPECT_TRUE(screenPixels() == shown);
    openingFrames = 0;
    openingTomb = -1;
  }
}

TEST_F(SepulcrinoGame, AnOpeningShowsTheClosedLidThenTheOpenLidThenLeavesTheTombOut) {
  const struct {
    TombState before;
    int lidImage;
  } cases[] = {{TombState::Closed, 2}, {TombState::Stuck, 4}};
  startGame(1);
  for (const auto& c : cases) {
    field.hidden = 99;  // ease 9: tomb 33 opens with a hint
    field.tombs[33] = c.before;
    std::vector<int> shown;
    openByComputer(33);  // frame 1, no cursor on the computer's turn
    shown.push_back(tombImageShownAt(33));
    for (int frame = 2; frame <= 16; ++frame) {
      frames(1);
      shown.push_back(tombImageShownAt(33));
    }
    EXPECT_EQ(shown, expand({{8, 1}, {7, c.lidImage}, {1, 0}}));
    EXPECT_EQ(gameState, GameState::OccupantSearch);
    searchFrames = 0;
    frames(1);
    gameState = GameState::Play;
  }
}

TEST_F(SepulcrinoGame, AnOccupantLooksAroundForFiftyFramesThenShowsItsHint) {
  startGame(1);
  field.hidden = 99;
  openByComputer(33);
  frames(15);
  ASSERT_EQ(gameState, GameState::OccupantSearch);
  std::vector<int> shown;
  for (int frame = 1; frame <= 51; ++frame) {
    frames(1);
    shown.push_back(tombImageShownAt(33));
  }
  EXPECT_EQ(
      shown,
      expand({{5, 6}, {6, 7}, {6, 6}, {6, 8}, {6, 6}, {6, 7}, {6, 6}, {6, 8}, {3, 6}, {1, 10}}));
  EXPECT_EQ(gameState, GameState::Play);
  EXPECT_EQ(turn, 1);
}

TEST_F(SepulcrinoGame, FieldShowsEveryTombStateWithItsOwnImage) {
  startGame(2);
  const struct {
    TombState state;
    int image;
  } cases[] = {{TombState::Closed, 1},      {TombState::Stuck, 3},      {TombState::Found, 5},
               {TombState::HintEarlier, 9}, {TombState::HintLater, 10}, {TombState::Silent, 11},
               {TombState::Empty, 12}};
  for (int i = 0; i < 7; ++i) field.tombs[i] = cases[i].state;
  frames(1);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(tombImageShownAt(i), cases[i].image) << i;
}

TEST_F(SepulcrinoGame, TheDiscoveryPauseShowsTheFindForFiftyFramesThenANewHunt) {
  startGame(1);
  turn = 2;
  field.hidden = 77;
  openByComputer(77);
  EXPECT_EQ(score2, 1);
  frames(15);
  ASSERT_EQ(gameState, GameState::Discovery);
  for (int frame = 1; frame <= 50; ++frame) {
    frames(1);
    ASSERT_EQ(tombImageShownAt(77), 5) << "discovery frame " << frame;
    ASSERT_EQ(gameState, frame < 50 ? GameState::Discovery : GameState::Play);
  }
  EXPECT_EQ(field.stateAt(77), TombState::Closed);
  EXPECT_EQ(turn, 2);  // the computer found it and opens first
  frames(1);
  EXPECT_EQ(gameState, GameState::Opening);
}

TEST_F(SepulcrinoGame, ReachingTheTargetShowsTheResultThenRestoresOpaqueImagesOnTheTitle) {
  const struct { int winner, mode; } cases[] = {{1, 2}, {2, 1}, {2, 2}};
  for (const auto& c : cases) {
    gameState = GameState::Title;
    targetScore = 1;
    startGame(c.mode);
    turn = c.winner;
    field.hidden = 12;
    if (c.winner == 2 && c.mode == 1) {
      openByComputer(12);
    } else {
      openWithCursor(12);
    }
    frames(15 + 50);
    ASSERT_EQ(gameState, GameState::Result);
    SDL_Surface* player2 = playerImages[c.mode == 2 ? 1 : 2];
    SDL_Surface* winnerIcon = c.winner == 1 ? playerImages[0] : player2;
    SDL_Surface* loserIcon = c.winner == 1 ? player2 : playerImages[0];
    SDL_Surface* loserDigit = digitImages[0];
    const int winnerY = c.winner == 1 ? 80 : 140, loserY = c.winner == 1 ? 140 : 80;
    for (int frame = 1; frame <= 201; ++frame) {
      frames(1);
      // The winner slides 2 pixels a frame up to x 146; the loser fades out by frame 53.
      const int winnerX = std::min(20 + 2 * (frame - 1), 146);
      EXPECT_TRUE(showsImage(winnerIcon, winnerX, winnerY)) << frame;
      EXPECT_TRUE(showsImage(digitImages[1], winnerX + 20, winnerY)) << frame;
      if (frame != 2) {  // frame 2 blends at alpha 255, which may round a colour
        EXPECT_EQ(showsImage(loserIcon, 20, loserY), frame == 1) << frame;
      }
      EXPECT_EQ(ReadRgb(screen, 30, loserY + 10) == (Rgb{0, 0, 0}), frame >= 53) << frame;
      EXPECT_EQ(ReadRgb(screen, 50, loserY + 10) == (Rgb{0, 0, 0}), frame >= 53) << frame;
      if (frame == 27) SaveScreenshot(screen, "sepulcrino-result-fading.png");
      ASSERT_EQ(gameState, frame < 201 ? GameState::Result : GameState::Title) << frame;
    }
    EXPECT_EQ(gameState, GameState::Title);
    for (SDL_Surface* image :
         {playerImages[0], playerImages[1], playerImages[2], loserDigit, digitImages[1]}) {
      EXPECT_FALSE(image->flags & SDL_SRCALPHA);
      EXPECT_EQ(image->format->alpha, 255);
    }
    frames(1);
    EXPECT_TRUE(showsImage(playerImages[0], 130, 150));
    EXPECT_TRUE(showsImage(player2, 170, 150));
  }
}

TEST_F(SepulcrinoGame, HelpShowsNineLinesOfText) {
  pressAndRelease(UP);
  frames(1);
  ASSERT_EQ(gameState, GameState::Help);
  auto inkIn = [](int top, int bottom) {  // bright pixels of the blended white text
    int ink = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < ScreenWidth; ++x) ink += ReadRgb(screen, x, y).g > 128;
    }
    return ink;
  };
  for (int line = 0; line < HelpLineCount; ++line) {
    EXPECT_GT(inkIn(helpLineY[line], helpLineY[line] + 16), 40) << "line " << line;
  }
  EXPECT_EQ(inkIn(170, 188), 0);  // the gap before the last line
  // Latin-1: a single byte for each accented letter, which the font draws.
  EXPECT_NE(std::string(helpLines[8]).find('\xfa'), std::string::npos);
  EXPECT_EQ(std::string(helpLines[8]).find('\xc3'), std::string::npos);
}
