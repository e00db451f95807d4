// The characters of a story page: their ready flags, the hit test in hit order, their animations
// on the part sprites, and the auto-play cycle that goes from one finish to the next character.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/story/page/bound_page.h"
#include "scenes/story/page/page_parts.h"
#include "scenes/story/steps/step.h"

namespace story {

class PageCast {
 public:
  using SoundHook = std::function<void(const std::string& soundOperation)>;

  // Reads every animation once; a step text that cannot be read, or a part the page does not
  // have, is logged and that part then keeps still.
  void make(const BoundPage& page, const PageParts& parts, SoundHook sound);

  // The first character in hit order whose rectangle holds the point and who is ready.
  const BoundCharacter* hitTest(engine::Vec2 point) const;
  // The first character of the auto-play cycle.
  const BoundCharacter* first() const { return first_; }

  // The animation operation's work: not ready, then every part's sequence at once.
  void animate(const std::string& character);
  // The finish operation's work: ready again; in auto-play, the next ready character of the
  // cycle.
  void finish(const std::string& character, bool autoPlay);

  bool isReady(const std::string& character) const;

 private:
  struct Motion {
    engine::Sprite* sprite = nullptr;
    std::string part;
    Steps steps;
  };
  struct Actor {
    const BoundCharacter* character = nullptr;
    bool ready = true;
    std::vector<Motion> motions;
    const BoundCharacter* next = nullptr;  // in the auto-play cycle
  };
  Actor* actor(const std::string& character);
  const Actor* actor(const std::string& character) const;

  std::vector<Actor> actors_;
  const BoundCharacter* first_ = nullptr;
  const PageParts* parts_ = nullptr;
  SoundHook sound_;
};

}  // namespace story
