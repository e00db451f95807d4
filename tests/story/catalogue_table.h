// The twelve pages as their catalogue gives them, written out a second time for the tests: what
// each page must show and do, independent of the pages' own tables.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"

namespace story_test {

struct ExpectedPart {
  std::string name;  // with its copy number when the picture is used twice
  engine::Vec2 position;
  engine::Vec2 anchor;
  float rotation;
  int opacity;
  bool mirrored;
  engine::Size sheetCell;  // zero: not a sheet
  bool flapsFromCreation;
};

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
  std::vector<ExpectedPart> parts;            // in adding order
  std::vector<ExpectedCharacter> characters;  // in hit order
  std::string next;
};

const std::vector<ExpectedPage>& expectedPages();

}  // namespace story_test
