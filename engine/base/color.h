// Colours: 8-bit RGB for node tints, RGBA float for particles and colour layers.
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
  static constexpr Color3B white() { return {255, 255, 255}; }
  static constexpr Color3B black() { return {0, 0, 0}; }
  static constexpr Color3B red() { return {255, 0, 0}; }
  // The engine's standard gray used for pressed and disabled buttons.
  static constexpr Color3B gray() { return {166, 166, 166}; }
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color4F&) const = default;
};

}  // namespace engine
