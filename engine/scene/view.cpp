/*
 * Maps design points to screen pixels with one scale for both axes. Each change of screen size,
 * design size or policy ends in recompute(), and the conversions derive the rest from the stored
 * scale. Design y points up and screen y down, hence the minus signs in the y terms.
 */
#include "engine/scene/view.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

const char* policyName(ResolutionPolicy p) {
  return p == ResolutionPolicy::FixedHeight ? "fixed-height" : "show-all";
}

View::View(std::string title, Size framePixels) : title_(std::move(title)) {
  // design_ already has its default here, so an unusable size can fall back to it.
  setFrameSize(framePixels);
}

void View::setFrameSize(Size pixels) {
  // Written as a negated test so that NaN is refused as well.
  if (!(pixels.width > 0 && pixels.height > 0)) {
    log("View: unusable screen size %gx%g, using %gx%g", static_cast<double>(pixels.width),
        static_cast<double>(pixels.height), static_cast<double>(design_.width),
        static_cast<double>(design_.height));
    pixels = design_;
  }
  frame_ = pixels;
  recompute();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width > 0 && height > 0) {
    design_ = Size(width, height);
  } else {
    log("View: unusable design size %gx%g, keeping %gx%g", static_cast<double>(width),
        static_cast<double>(height), static_cast<double>(design_.width),
        static_cast<double>(design_.height));
  }
  policy_ = policy;
  recompute();
}

void View::recompute() {
  // On a 768x1024 screen with the default design, the factors are 0.75 by width and 1.33 by
  // height: show all takes 0.75, fixed height takes 1.33 and crops the sides.
  const float byHeight = frame_.height / design_.height;
  scale_ = policy_ == ResolutionPolicy::FixedHeight
               ? byHeight
               : std::min(frame_.width / design_.width, byHeight);
}

Size View::visibleSize() const {
  if (policy_ == ResolutionPolicy::FixedHeight) return {frame_.width / scale_, design_.height};
  return design_;
}

Vec2 View::visibleOrigin() const {
  const Size visible = visibleSize();
  // Negative when more than the design is visible: at 1920x1080 with fixed height the scale is
  // 1.40625, the visible width about 1365.3, and x about -170.7.
  return {(design_.width - visible.width) / 2, (design_.height - visible.height) / 2};
}

// Both policies put the design centre on the screen centre.
Vec2 View::screenToDesign(Vec2 pixels) const {
  return {design_.width / 2 + (pixels.x - frame_.width / 2) / scale_,
          design_.height / 2 - (pixels.y - frame_.height / 2) / scale_};
}

Vec2 View::designToScreen(Vec2 design) const {
  return {frame_.width / 2 + (design.x - design_.width / 2) * scale_,
          frame_.height / 2 - (design.y - design_.height / 2) * scale_};
}

Rect View::designRectInPixels() const {
  const float w = design_.width * scale_;
  const float h = design_.height * scale_;
  return {(frame_.width - w) / 2, (frame_.height - h) / 2, w, h};
}

}  // namespace engine
