// The five jigsaw levels: per piece its drop zone and its target on the board, and the tray
// slots where the shrunken pieces wait.
#pragma once

#include <array>
#include <vector>

#include "engine/base/geometry.h"

namespace games {

struct PuzzleLevel {
  const char* countButton;  // the chooser button of this level
  const char* outline;      // the outline panel shown under the pieces
  int pieces;
  float trayScale;
  std::vector<engine::Rect> zones;
  std::vector<engine::Vec2> targets;
  std::vector<engine::Vec2> slots;
};

inline constexpr int kPuzzleLevels = 5;
inline constexpr int kMaxPieces = 16;

// Levels 1..5 at indices 0..4.
const std::array<PuzzleLevel, kPuzzleLevels>& puzzleLevels();

}  // namespace games
