// A small asset folder with every picture and sound the games and the result scene name, at
// sizes the tests rely on (cards 160 x 200, pieces 100 x 100, basket 240 x 120, ...).
#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace games_test {

// The folder, made once per test program.
const std::string& gameAssetsDir();

// Sizes of the pictures that the tests aim at.
inline constexpr engine::Size kCardSize{160, 200};
inline constexpr engine::Size kPieceSize{100, 100};
inline constexpr engine::Size kBasketSize{240, 120};
inline constexpr engine::Size kEggSize{50, 60};
inline constexpr engine::Size kButtonSize{120, 120};

}  // namespace games_test
