/*
 * Holds the layout tables of the jigsaw levels, built once on first use and then shared read-only.
 * Within a level, zones and targets run in the same order, row by row from the top left, and entry
 * i of both belongs to piece i. The slots follow their own order, the left side first and then the
 * right.
 */
#include "scenes/games/puzzle_levels.h"

namespace games {

namespace {

using engine::Rect;
using engine::Vec2;

// Computes the grid of the largest level instead of listing it. Zone k stands in row k / 4 and
// column k % 4, so zone 5 starts at (407, 486).
std::vector<Rect> sixteenZones() {
  std::vector<Rect> zones;
  // The rows must run from top to bottom, the order in which the targets are listed.
  for (float y : {636.0f, 486.0f, 336.0f, 186.0f}) {
    // Only the top row is taller. The exact comparison works because y comes from the same
    // literal.
    float height = y == 636.0f ? 80.0f : 60.0f;
    for (float x : {257.0f, 407.0f, 557.0f, 707.0f}) zones.emplace_back(x, y, 60, height);
  }
  return zones;
}

// In each level the three lists must hold exactly as many entries as `pieces` says, and each
// target lies inside the zone of the same index. Keep both true when moving or adding a piece.
std::array<PuzzleLevel, kPuzzleLevels> makeLevels() {
  return {{
      {"SceneGame02/ButtonPuzzle02.png",
       "SceneGame02/Panel2.png",
       2,
       0.4f,
       {Rect(312, 341, 100, 200), Rect(612, 341, 100, 200)},
       {Vec2(398, 441), Vec2(662, 441)},
       {Vec2(100, 420), Vec2(924, 420)}},
      {"SceneGame02/ButtonPuzzle04.png",
       "SceneGame02/Panel4.png",
       4,
       0.4f,
       {Rect(312, 541, 100, 100), Rect(612, 541, 100, 100), Rect(312, 241, 100, 100),
        Rect(612, 241, 100, 100)},
       {Vec2(398, 591), Vec2(662, 555), Vec2(362, 327), Vec2(626, 291)},
       {Vec2(100, 480), Vec2(100, 300), Vec2(924, 480), Vec2(924, 300)}},
      {"SceneGame02/ButtonPuzzle06.png",
       "SceneGame02/Panel6.png",
       6,
       0.5f,
       {Rect(272, 541, 80, 100), Rect(472, 541, 80, 100), Rect(672, 541, 80, 100),
        Rect(272, 241, 80, 100), Rect(472, 241, 80, 100), Rect(672, 241, 80, 100)},
       {Vec2(336, 591), Vec2(536, 591), Vec2(712, 555), Vec2(312, 327), Vec2(488, 327),
        Vec2(688, 291)},
       {Vec2(100, 540), Vec2(100, 350), Vec2(100, 160), Vec2(924, 540), Vec2(924, 350),
        Vec2(924, 160)}},
      {"SceneGame02/ButtonPuzzle09.png",
       "SceneGame02/Panel9.png",
       9,
       0.5f,
       {Rect(262, 601, 80, 80), Rect(462, 601, 80, 80), Rect(662, 601, 80, 80),
        Rect(262, 401, 80, 80), Rect(462, 401, 80, 80), Rect(662, 401, 80, 80),
        Rect(262, 201, 80, 80), Rect(462, 201, 80, 80), Rect(662, 201, 80, 80)},
       {Vec2(335, 641), Vec2(535, 641), Vec2(712, 618), Vec2(335, 464), Vec2(512, 441),
        Vec2(689, 418), Vec2(312, 264), Vec2(489, 241), Vec2(689, 241)},
       {Vec2(120, 580), Vec2(80, 460), Vec2(120, 340), Vec2(80, 220), Vec2(100, 100),
        Vec2(904, 580), Vec2(944, 460), Vec2(904, 340), Vec2(944, 220)}},
      {"SceneGame02/ButtonPuzzle16.png",
       "SceneGame02/Panel16.png",
       16,
       0.4f,
       sixteenZones(),
       {Vec2(305, 666), Vec2(455, 648), Vec2(605, 666), Vec2(737, 648), Vec2(287, 534),
        Vec2(419, 498), Vec2(569, 534), Vec2(719, 498), Vec2(305, 384), Vec2(455, 348),
        Vec2(605, 384), Vec2(737, 348), Vec2(287, 234), Vec2(419, 216), Vec2(569, 234),
        Vec2(719, 216)},
       {Vec2(60, 600), Vec2(140, 540), Vec2(60, 480), Vec2(140, 420), Vec2(60, 360), Vec2(140, 300),
        Vec2(60, 240), Vec2(140, 180), Vec2(964, 600), Vec2(884, 540), Vec2(964, 480),
        Vec2(884, 420), Vec2(964, 360), Vec2(884, 300), Vec2(964, 240), Vec2(884, 180)}},
  }};
}

}  // namespace

const std::array<PuzzleLevel, kPuzzleLevels>& puzzleLevels() {
  // A local static is built at the first call and lives until the program ends, so callers may
  // keep the reference.
  static const std::array<PuzzleLevel, kPuzzleLevels> levels = makeLevels();
  return levels;
}

}  // namespace games
