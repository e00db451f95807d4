// The card turn of the memory game: the card squeezes to nothing horizontally over 0.2 s, its
// face changes, and it stretches back to the board's scale over 0.2 s.
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/actions.h"

namespace games {

// The three steps of a turn of a card whose vertical scale is y; atMiddle changes the face.
std::vector<engine::FiniteActionPtr> cardTurn(float cardScale, float y,
                                              std::function<void()> atMiddle);

}  // namespace games
