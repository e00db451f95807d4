// Where the five differences of each spot-the-differences pair lie.
#pragma once

#include <array>

#include "engine/base/geometry.h"

namespace games {

inline constexpr int kPairs = 5;
inline constexpr int kDifferencesPerPair = 5;
inline constexpr int kDifferenceAreas = 2 * kPairs * kDifferencesPerPair;
// The right picture stands this far to the right of the left one.
inline constexpr float kRightPictureShift = 490;

// Pair p (1..5), difference i (0..4): its area on the left picture.
inline constexpr std::array<std::array<engine::Rect, kDifferencesPerPair>, kPairs>
    kLeftDifferenceAreas{{
        {{{202, 474, 50, 50},
          {109, 340, 50, 75},
          {413, 297, 30, 30},
          {285, 364, 30, 30},
          {103, 210, 40, 40}}},
        {{{107, 439, 30, 30},
          {130, 199, 100, 50},
          {319, 342, 30, 30},
          {343, 250, 70, 50},
          {190, 420, 70, 40}}},
        {{{267, 455, 50, 50},
          {383, 407, 40, 40},
          {193, 520, 70, 70},
          {67, 212, 40, 80},
          {155, 165, 55, 30}}},
        {{{152, 392, 30, 30},
          {112, 317, 50, 50},
          {332, 366, 50, 50},
          {333, 213, 70, 70},
          {244, 369, 30, 30}}},
        {{{94, 368, 40, 30},
          {197, 179, 60, 60},
          {368, 298, 30, 30},
          {154, 341, 30, 30},
          {301, 281, 30, 60}}},
    }};

// All 50 areas: left picture of pair p, difference i at 5(p-1)+i; right picture at 25 more.
std::array<engine::Rect, kDifferenceAreas> differenceAreas();

}  // namespace games
