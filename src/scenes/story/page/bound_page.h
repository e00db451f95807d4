// A page's catalogue with its operations bound to the page object, as the page template uses it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/story/page/catalogue.h"

namespace story {

struct BoundSound {
  std::string name;
  std::function<void()> operation;
  std::string effect;
};

struct BoundCharacter {
  std::string name;
  engine::Rect hit;
  std::function<void()> playAnim;
  std::function<void()> finish;
  std::vector<PartSteps> animation;
};

// PageCast::make keeps pointers to the elements of characters, so the page given to it must
// outlive the cast and its list must not change.
struct BoundPage {
  PageSettings page;
  std::vector<Part> parts;
  std::vector<BoundSound> sounds;
  std::vector<BoundCharacter> characters;
};

// Copies the table's data and wraps each member function pointer in a closure over self, which
// removes the type P from the result; self must outlive the closures. Characters keep their order,
// which PageCast::hitTest relies on.
template <class P>
BoundPage bind(const Catalogue<P>& catalogue, P* self) {
  BoundPage bound{catalogue.page, catalogue.parts, {}, {}};
  for (const SoundOperation<P>& s : catalogue.sounds) {
    bound.sounds.push_back({s.name, [self, op = s.operation] { (self->*op)(); }, s.effect});
  }
  for (const Character<P>& c : catalogue.characters) {
    bound.characters.push_back({c.name, c.hit, [self, op = c.playAnim] { (self->*op)(); },
                                [self, op = c.finish] { (self->*op)(); }, c.animation});
  }
  return bound;
}

}  // namespace story
