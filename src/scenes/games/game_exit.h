// The one way out of a game: its music, effects and actions stop, and it opens the main menu or,
// with the result of a finished run, the result scene.
#pragma once

#include "engine/nodes/layer.h"
#include "engine/scene/transition.h"

namespace games {

// Where a game goes when it closes.
enum class ExitReason { Menu = 0, Result = 1 };

// A finished run, as the result scene reads it from the four result globals.
struct GameResult {
  int game = 1;
  int score = 0;
  int stars = 0;
  int type = 0;  // 0: the verdict picture, score hidden; 1: the score
};

// How a game leaves, which differs from game to game.
struct WayOut {
  float seconds = 1;  // the fade to the menu and the tiles to the result
  engine::TransitionKind toResult = engine::TransitionKind::TilesBottomLeftToTopRight;
  bool musicBeforeEffects = false;  // the order in which they stop
  bool ringForResult = false;       // "sfx/timering" as the result scene opens
};

class GameExit {
 public:
  // The game leaves once, at the first call: a run that ends in the frame in which the home
  // button's bounce ends goes one way only. For the result scene the result is written to the
  // four result globals before that scene is made; for the menu it is not used.
  void leave(engine::Layer& game, const WayOut& way, ExitReason reason, const GameResult& result);

 private:
  bool left_ = false;
};

}  // namespace games
