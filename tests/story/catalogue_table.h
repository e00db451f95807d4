// What each of the twelve pages must do, as the catalogue gives it, written independently of the
// pages' own tables: the sound, the voice delays, the auto-play cycle and where the page turns to;
// the characters' rectangles, lengths and sounds; and the digest of the page's parts (their
// pictures, places and settings come from the page's table, layout_digest.h).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"

namespace story_test {

struct ExpectedCharacter {
  std::string name;
  engine::Rect hit;
  float endsAfter;
  // Every effect its animation plays, with the time after the start, in time order.
  std::vector<std::pair<float, std::string>> sounds;
};

struct ExpectedPage {
  int number;
  std::string backgroundSound;
  std::array<float, 3> voiceDelays;
  std::vector<std::string> cycle;
  std::string partsDigest;                    // digestOf(layoutText(parts in adding order))
  std::vector<ExpectedCharacter> characters;  // in hit order
  std::string next;
};

const std::vector<ExpectedPage>& expectedPages();

}  // namespace story_test
