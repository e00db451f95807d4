// Where the narration panel, its four lines and the buttons of a story page stand. Hiding the
// narration moves the panel and the lines up by 129 points, off the top of the screen, and the two
// switches up by 120 points.
#pragma once

#include <array>

#include "engine/base/geometry.h"

namespace story::layout {

struct NarrationPlaces {
  engine::Vec2 panel;
  std::array<engine::Vec2, 4> lines;
  engine::Vec2 voiceSwitch;
  engine::Vec2 narationSwitch;
};

constexpr NarrationPlaces kShown{
    {558, 704}, {{{558, 747}, {558, 721}, {558, 695}, {558, 669}}}, {870, 590}, {970, 590}};
constexpr NarrationPlaces kHidden{
    {558, 833}, {{{558, 876}, {558, 850}, {558, 824}, {558, 798}}}, {870, 710}, {970, 710}};

inline const NarrationPlaces& narration(bool shown) { return shown ? kShown : kHidden; }

constexpr engine::Vec2 kHomeButton{47, 710};
constexpr engine::Vec2 kPreviousButton{50, 45};
constexpr engine::Vec2 kNextButton{974, 45};

// The slide of the panel, the lines and the switches when the narration switch is tapped.
constexpr float kSlideSeconds = 1.0f;

}  // namespace story::layout
