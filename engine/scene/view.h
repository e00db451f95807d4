// The drawing surface and the mapping of the 1024 x 768 design rectangle onto the screen.
// Both policies keep the design centre at the screen centre: fixed height scales by the
// screen height (a wider screen shows more, a narrower one crops both sides); show all scales
// to fit the whole rectangle, with bands left and right (or top and bottom).
#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace engine {

enum class ResolutionPolicy { FixedHeight, ShowAll };
const char* policyName(ResolutionPolicy p);  // "fixed-height", "show-all"

class View {
 public:
  View(std::string title, Size framePixels);
  virtual ~View() = default;
  const std::string& title() const { return title_; }
  Size frameSize() const { return frame_; }
  void setFrameSize(Size pixels);
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size designResolutionSize() const { return design_; }
  ResolutionPolicy policy() const { return policy_; }
  // Visible area in design points.
  Size visibleSize() const;
  Vec2 visibleOrigin() const;
  // Pixels per design point.
  float scale() const { return scale_; }
  // Screen pixels have their origin at the top left, y down (as a device reports touches).
  Vec2 screenToDesign(Vec2 pixels) const;
  Vec2 designToScreen(Vec2 design) const;
  // Where the design rectangle lies on the screen, in pixels (top-left origin).
  Rect designRectInPixels() const;

 private:
  void recompute();
  std::string title_;
  Size frame_;
  Size design_{1024, 768};
  ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
  float scale_ = 1;
};

}  // namespace engine
