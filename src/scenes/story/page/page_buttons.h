// The five buttons of a story page in one menu: home, previous, next, the voice switch (state 0
// voice on, 1 off) and the narration switch (state 0 panel hidden, 1 shown). Every button calls
// the page's button callback with itself as the sender; a switch has taken its new state by then.
#pragma once

#include <functional>

#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"

namespace story {

class PageButtons {
 public:
  using Callback = std::function<void(engine::Node* sender)>;

  void make(const Callback& callback, bool narationShown);
  // The menu goes over everything else (z-order 1).
  void addTo(engine::Layer& layer);

  engine::MenuItem* home() const { return home_.get(); }
  engine::MenuItem* previous() const { return previous_.get(); }
  engine::MenuItem* next() const { return next_.get(); }
  engine::ToggleButton* voiceSwitch() const { return voice_.get(); }
  engine::ToggleButton* narationSwitch() const { return naration_.get(); }

 private:
  engine::MenuPtr menu_;
  engine::ImageButtonPtr home_, previous_, next_;
  engine::ToggleButtonPtr voice_, naration_;
};

}  // namespace story
