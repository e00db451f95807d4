#include "engine/nodes/progress_bar.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<ProgressBar> ProgressBar::create(SpritePtr sprite) {
  auto bar = std::make_shared<ProgressBar>();
  bar->setAnchorPoint({0.5f, 0.5f});
  if (sprite) bar->setContentSize(sprite->contentSize());
  bar->sprite_ = std::move(sprite);
  return bar;
}

void ProgressBar::setPercentage(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

Rect ProgressBar::visibleRect() const {
  const Size full = contentSize();
  const float p = percent_ / 100;
  // Along an axis with rate 1 the bar shows p of the picture; with rate 0 all of it.
  const float w = full.width * (rate_.x * p + (1 - rate_.x));
  const float h = full.height * (rate_.y * p + (1 - rate_.y));
  return {midpoint_.x * (full.width - w), midpoint_.y * (full.height - h), w, h};
}

void ProgressBar::dumpFields(nlohmann::json& out) const { out["percent"] = percent_; }

}  // namespace engine
