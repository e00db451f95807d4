/*
 * Expands the left-picture areas into one flat table that covers both pictures.
 */
#include "scenes/games/difference_areas.h"

namespace games {

std::array<engine::Rect, kDifferenceAreas> differenceAreas() {
  std::array<engine::Rect, kDifferenceAreas> areas;
  for (int p = 0; p < kPairs; ++p) {
    for (int i = 0; i < kDifferencesPerPair; ++i) {
      engine::Rect left = kLeftDifferenceAreas[p][i];
      engine::Rect right = left;
      right.origin.x += kRightPictureShift;
      areas[kDifferencesPerPair * p + i] = left;
      // For p = 1 and i = 2, left goes to 7 and right to 32.
      areas[kPairs * kDifferencesPerPair + kDifferencesPerPair * p + i] = right;
    }
  }
  return areas;
}

}  // namespace games
