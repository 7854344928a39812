// The title menu, the help screen, leaving with START and the volume buttons.
#include <SDL/SDL_mixer.h>

#include <vector>

#include "game_fixture.h"

namespace {

// One row of the menu test: the taps to make and the values expected after the last of them.
struct MenuCase {
  const char* name;
  std::vector<int> presses;  // one press per frame
  GameState state;
  int menuItem, playerMode, targetScore;
};

}  // namespace

TEST_F(SepulcrinoGame, TitleStartsWithOnePlayerAgainstTheComputerAndTargetThree) {
  frames(1);
  EXPECT_EQ(gameState, GameState::Title);
  EXPECT_TRUE(showsImage(playerImages[0], 130, 150));
  EXPECT_TRUE(showsImage(playerImages[2], 170, 150));
  EXPECT_FALSE(showsImage(playerImages[1], 170, 150));
  EXPECT_TRUE(showsImage(digitImages[3], 150, 180));
  EXPECT_TRUE(showsImage(selectionImage, 100, 150));
  EXPECT_TRUE(showsImage(helpImage, 150, 210));
}

TEST_F(SepulcrinoGame, TitleMenuWrapsAndStepsPastEitherLineIntoHelp) {
  // The target starts at 3, so three lefts go 2, 1, 9, while seven rights climb to 9 in six steps
  // and wrap to 1 on the seventh. There are two player modes, so two lefts come back to the first.
  const MenuCase cases[] = {
      {"players left twice", {LEFT, LEFT}, GameState::Title, 0, 1, 3},
      {"players right", {RIGHT}, GameState::Title, 0, 2, 3},
      {"target up", {DOWN, RIGHT}, GameState::Title, 1, 1, 4},
      {"target 1 left wraps to 9", {DOWN, LEFT, LEFT, LEFT}, GameState::Title, 1, 1, 9},
      {"target 9 right wraps to 1",
       {DOWN, RIGHT, RIGHT, RIGHT, RIGHT, RIGHT, RIGHT, RIGHT},
       GameState::Title,
       1,
       1,
       1},
      {"up from the first line", {UP}, GameState::Help, -1, 1, 3},
      {"down from the second line", {DOWN, DOWN}, GameState::Help, 2, 1, 3},
      {"help ignores the stick", {UP, DOWN, LEFT}, GameState::Help, -1, 1, 3},
      {"help left with A", {UP, A}, GameState::Title, 0, 1, 3},
      {"help left with Y", {DOWN, DOWN, Y}, GameState::Title, 0, 1, 3},
      {"diagonals and other buttons do nothing",
       {UPLEFT, DOWNRIGHT, SELECT, L, R, ENTER},
       GameState::Title,
       0,
       1,
       3},
      {"a face button starts a game", {DOWN, X}, GameState::Play, 1, 1, 3},
  };
  // All cases share one fixture, so the menu is put back by hand; a case may end in the help or in
  // a game.
  for (const MenuCase& c : cases) {
    gameState = GameState::Title;
    menuItem = 0;
    playerMode = 1;
    targetScore = 3;
    for (int button : c.presses) {
      pressAndRelease(button);
      frames(1);
    }
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gameState, c.state);
    EXPECT_EQ(menuItem, c.menuItem);
    EXPECT_EQ(playerMode, c.playerMode);
    EXPECT_EQ(targetScore, c.targetScore);
  }
}

TEST_F(SepulcrinoGame, TitleShowsTheChoicesAndTheMarkerOnTheSecondLine) {
  // The three taps are queued for a single frame and must be taken in order: a RIGHT handled
  // before DOWN would change the players instead of the target.
  pressAndRelease(LEFT);  // two people
  pressAndRelease(DOWN);
  pressAndRelease(RIGHT);  // target 4
  frames(1);
  EXPECT_TRUE(showsImage(playerImages[1], 170, 150));
  EXPECT_TRUE(showsImage(digitImages[4], 150, 180));
  EXPECT_TRUE(showsImage(selectionImage, 100, 180));
  // The marker has to move, so its old place must be clear as well.
  EXPECT_FALSE(showsImage(selectionImage, 100, 150));
}

TEST_F(SepulcrinoGame, StartOnTheTitleQuitsAfterThatFrameIsPresented) {
  // Fills the screen with red first, so the title found below can only come from the frame that
  // takes START.
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 200, 0, 0));
  pressAndRelease(START);
  frames(1);
  EXPECT_TRUE(loop.quitRequested);
  EXPECT_TRUE(showsImage(playerImages[0], 130, 150));  // the title of that frame was drawn
  EXPECT_EQ(systemMenuCalls, 0);                       // leaving is the loop's caller's job
}

TEST_F(SepulcrinoGame, StartInPlayReturnsToTitleAndDoesNothingInOtherStates) {
  startGame(2);
  score1 = 2;
  const struct {
    GameState state;
    int* counter;  // the sequence's frames left, so that it is still running
  } cases[] = {{GameState::Opening, &openingFrames},
               {GameState::OccupantSearch, &searchFrames},
               {GameState::Discovery, &discoveryFrames}};
  // The states are entered without a real opening, so both tomb numbers are given a valid tomb
  // before a frame runs.
  openingTomb = searchTomb = 10;
  for (const auto& c : cases) {
    gameState = c.state;
    *c.counter = 5;
    // With 5 frames left and only one run, the sequence cannot finish by itself, so a change of
    // state could only come from START.
    pressAndRelease(START);
    frames(1);
    EXPECT_EQ(gameState, c.state);
    EXPECT_FALSE(loop.quitRequested);
    *c.counter = 0;
  }
  gameState = GameState::Play;
  pressAndRelease(START);
  frames(1);
  EXPECT_EQ(gameState, GameState::Title);
  EXPECT_EQ(score1, 2);  // kept until the next game
  EXPECT_FALSE(loop.quitRequested);
}

TEST_F(SepulcrinoGame, VolumeStartsAtTheMixerDefaultThenStepsByTenBetweenZeroAnd120) {
  ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the dummy audio driver opens";
  // A volume of -1 only asks for the level. The mixer starts at its maximum of 128 while the
  // game's own value is 120, so the two differ until a volume button is pressed.
  EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(volume, 120);
  // This first press leaves the game's value at 120 but must bring the mixer down from 128 to 120.
  std::vector<std::pair<int, int>> steps = {{VOLUP, 120}};  // applied even when unchanged
  for (int level = 110; level >= 0; level -= 10) steps.push_back({VOLDOWN, level});
  // One press beyond each end, here at 0 and below at 120, checks that the level stays within its
  // limits.
  steps.push_back({VOLDOWN, 0});
  for (int level = 10; level <= 120; level += 10) steps.push_back({VOLUP, level});
  steps.push_back({VOLUP, 120});
  int frame = 0;
  for (const auto& [button, expected] : steps) {
    // The volume buttons act in every state, and only on the volume.
    gameState = frame++ % 2 ? GameState::Help : GameState::Title;
    // Taken after the state is switched between title and help, so it is the state this press must
    // leave alone.
    const GameState before = gameState;
    pressAndRelease(button);
    frames(1);
    EXPECT_EQ(volume, expected);
    EXPECT_EQ(Mix_Volume(-1, -1), expected);
    EXPECT_EQ(gameState, before);
    EXPECT_EQ(menuItem, 0);
  }
}
