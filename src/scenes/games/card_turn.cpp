/*
 * Builds the turn as a list of actions, so the caller decides how to run them in order.
 */
#include "scenes/games/card_turn.h"

namespace games {

std::vector<engine::FiniteActionPtr> cardTurn(float cardScale, float y,
                                              std::function<void()> atMiddle) {
  return {engine::ScaleTo::create(0.2f, 0, y), engine::CallFunc::create(std::move(atMiddle)),
          engine::ScaleTo::create(0.2f, cardScale, y)};
}

}  // namespace games
