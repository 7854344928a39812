// Desktop play: without a pad the keyboard plays in its place and closing the window ends
// the game from any screen; with a pad both are ignored, as on the handheld.
#include <vector>

#include "game_fixture.h"

namespace {

struct KeyStep {
  SDLKey key;
  int heldFrames;  // frames run while the key is down; its release is taken in one more
  GameState state;
  int playerMode, targetScore, cursorRow, volume;
  bool quitRequested;
};

// Every step from the start of the run, so a step that did nothing still shows.
void playKeys(const std::vector<KeyStep>& steps) {
  for (const KeyStep& step : steps) {
    SCOPED_TRACE(testing::Message() << "key " << step.key);
    PushKeyEvent(step.key, true);
    for (int frame = 0; frame < step.heldFrames; ++frame) runFrame();
    PushKeyEvent(step.key, false);
    runFrame();
    EXPECT_EQ(gameState, step.state);
    EXPECT_EQ(playerMode, step.playerMode);
    EXPECT_EQ(targetScore, step.targetScore);
    EXPECT_EQ(cursorRow, step.cursorRow);
    EXPECT_EQ(volume, step.volume);
    EXPECT_EQ(loop.quitRequested, step.quitRequested);
  }
}

}  // namespace

TEST_F(SepulcrinoOnADesktop, KeysActAsThePadButtonsTheyStandFor) {
  EXPECT_TRUE(KeyboardIsPad());
  playKeys({
      {SDLK_RIGHT, 1, GameState::Title, 2, 3, 5, 120, false},   // players: two
      {SDLK_DOWN, 1, GameState::Title, 2, 3, 5, 120, false},    // to the target line
      {SDLK_LEFT, 1, GameState::Title, 2, 2, 5, 120, false},    // target 2
      {SDLK_8, 1, GameState::Play, 2, 2, 5, 120, false},        // Y starts a game
      {SDLK_DOWN, 5, GameState::Play, 2, 2, 6, 120, false},     // held: one step down
      {SDLK_F1, 1, GameState::Play, 2, 2, 6, 110, false},       // volume down
      {SDLK_F2, 1, GameState::Play, 2, 2, 6, 120, false},       // volume up
      {SDLK_RETURN, 1, GameState::Title, 2, 2, 6, 120, false},  // START leaves the game
      {SDLK_RETURN, 1, GameState::Title, 2, 2, 6, 120, true},   // START on the title quits
  });
}

TEST_F(SepulcrinoGame, WithAPadKeysAndTheCloseEventAreIgnoredOnTheHandheld) {
  if (!HandheldBuild) {
    EXPECT_TRUE(KeyboardIsPad()) << "on a desktop the keyboard plays beside a pad";
    return;
  }
  EXPECT_FALSE(KeyboardIsPad());
  PushQuitEvent();
  playKeys({
      {SDLK_RIGHT, 1, GameState::Title, 1, 3, 5, 120, false},
      {SDLK_4, 1, GameState::Title, 1, 3, 5, 120, false},
      {SDLK_F1, 1, GameState::Title, 1, 3, 5, 120, false},
      {SDLK_RETURN, 1, GameState::Title, 1, 3, 5, 120, false},
  });
  startGame(1);
  PushQuitEvent();
  playKeys({{SDLK_RETURN, 1, GameState::Play, 1, 3, 5, 120, false}});
}

TEST_F(SepulcrinoOnADesktop, TheCloseEventEndsTheGameFromEveryScreenAfterThatFrame) {
  startGame(2);
  openingTomb = searchTomb = 10;
  const struct {
    GameState state;
    void (*arrange)();  // a sequence still running on that screen
  } screens[] = {
      {GameState::Title, [] {}},
      {GameState::Play, [] {}},
      {GameState::Opening, [] { openingFrames = 5; }},
      {GameState::OccupantSearch, [] { searchFrames = 5; }},
      {GameState::Discovery, [] { discoveryFrames = 5; }},
      {GameState::Result, [] { startResult(); }},
      {GameState::Help, [] {}},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(static_cast<int>(s.state));
    gameState = s.state;
    s.arrange();
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 200, 0, 0));
    PushQuitEvent();
    frames(1);
    EXPECT_TRUE(loop.quitRequested);
    EXPECT_EQ(gameState, s.state);
    EXPECT_FALSE(ReadRgb(screen, 5, 5) == (Rgb{200, 0, 0})) << "that frame was drawn";
    EXPECT_EQ(systemMenuCalls, 0);  // leaving is the loop's caller's job
    loop.quitRequested = false;
    openingFrames = searchFrames = discoveryFrames = 0;
  }
}
