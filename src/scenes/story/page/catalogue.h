// What a story page gives the page template: its settings, its parts, its sound operations and
// its characters. Each page writes these as one table that follows the page's own catalogue; the
// tables are the one written copy of the pages' layout, which the asset generator draws the
// pictures to (nolu-story-pages writes it out for it):
//
//   .parts = {{"GarudaKecilSayap.png", {440, 587}, {0.1, 0.4}}, ...},
//   .sounds = {{"sGaruda", &P::sGaruda, "sfx/01BurungTerbang"}, ...},
//   .characters = {{"Garuda", {387, 533, 100, 100}, &P::playAnimGaruda, &P::bGarudaFinish,
//                   {{"GarudaKecilSayap.png", "3 × [turn -20 in 0.2; turn 20 in 0.2]; done"}}}},
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace story {

// A two-cell sheet: cell 0 at x = 0 and cell 1 beside it, each of this size.
struct Sheet {
  float cellWidth = 0;
  float cellHeight = 0;
  // Shows cell 0 and cell 1, 0.2 s each, for ever from creation (the page 4 beetle).
  bool flapsFromCreation = false;
};

// The settings of the column "At creation".
struct AtCreation {
  float rotation = 0;
  uint8_t opacity = 255;
  bool mirrored = false;  // horizontally
  std::optional<Sheet> sheet{};
};

inline AtCreation rotated(float degrees) { return {.rotation = degrees}; }
inline AtCreation transparent() { return {.opacity = 0}; }
inline AtCreation mirrored() { return {.mirrored = true}; }
inline AtCreation sheet(float cellWidth, float cellHeight) {
  return {.sheet = Sheet{cellWidth, cellHeight}};
}
inline AtCreation flappingSheet(float cellWidth, float cellHeight) {
  return {.sheet = Sheet{cellWidth, cellHeight, true}};
}

constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// One part sprite. The name is the picture's file name in the page's folder; a picture used
// twice is named with its copy number, "Mangga11.png (2)".
struct Part {
  std::string name;
  engine::Vec2 position;
  engine::Vec2 anchor = kCentre;
  AtCreation atCreation{};
};

// The steps that one part runs when its character acts.
struct PartSteps {
  std::string part;
  std::string steps;
};

template <class P>
using Operation = void (P::*)();

template <class P>
struct SoundOperation {
  std::string name;
  Operation<P> operation;
  std::string effect;
};

template <class P>
struct Character {
  std::string name;
  engine::Rect hit;
  Operation<P> playAnim;
  Operation<P> finish;
  std::vector<PartSteps> animation;
};

struct PageSettings {
  int number = 0;  // 1 .. 12
  std::string backgroundSound;
  std::array<float, 3> voiceDelays{};  // a, b, c
  std::vector<std::string> cycle;      // the auto-play cycle, by character
  // Page 4: taps start characters in auto-play too.
  bool tapsInAutoPlay = false;
  // Page 7: the voice switch stays visible in auto-play.
  bool voiceSwitchInAutoPlay = false;
};

template <class P>
struct Catalogue {
  PageSettings page;
  std::vector<Part> parts;  // in adding order
  std::vector<SoundOperation<P>> sounds;
  std::vector<Character<P>> characters;  // in hit order
};

// Where a character can be tapped.
struct CharacterArea {
  std::string name;
  engine::Rect hit;
};

// A page's layout as its table gives it, without the page's operations: what the asset generator
// draws the pictures to, and what the tests check the running page against.
struct PageLayout {
  PageSettings page;
  std::vector<Part> parts;                // in adding order
  std::vector<CharacterArea> characters;  // in hit order
};

template <class P>
PageLayout layoutOf(const Catalogue<P>& catalogue) {
  PageLayout layout{catalogue.page, catalogue.parts, {}};
  for (const Character<P>& c : catalogue.characters) layout.characters.push_back({c.name, c.hit});
  return layout;
}

}  // namespace story
