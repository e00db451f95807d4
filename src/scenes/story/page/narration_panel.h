// The narration panel of a story page and its four lines: the line being spoken is red, the
// others black. The panel slides off the top of the screen and back with the narration switch.
#pragma once

#include <array>
#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"

namespace story {

class NarrationPanel {
 public:
  void make(const std::array<std::string, 4>& lines);
  void place(bool shown);
  void addTo(engine::Layer& layer);

  // Line n (1 .. 4) red, the other three black.
  void speak(int line);
  void quiet(int line);
  engine::Label* line(int n) const { return lines_.at(n - 1).get(); }
  // The line (1 .. 4) whose text holds the point, in the layer's space; 0 for none.
  int lineAt(engine::Vec2 point) const;

  // Moves the panel, the lines and the two switches to their shown or hidden places over 1 s,
  // from wherever they are; a slide still under way stops where it is.
  void slide(bool shown, engine::Node* voiceSwitch, engine::Node* narationSwitch);

 private:
  engine::SpritePtr panel_;
  std::array<engine::LabelPtr, 4> lines_;
};

}  // namespace story
