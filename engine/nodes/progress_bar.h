// Bar-type progress indicator over a sprite: shows the part of the picture given by the
// percentage, growing from the midpoint along the change rate (midpoint (0, 0), rate (1, 0):
// left to right).
#pragma once

#include "engine/nodes/sprite.h"

namespace engine {

class ProgressBar : public Node {
 public:
  static std::shared_ptr<ProgressBar> create(SpritePtr sprite);
  const char* typeName() const override { return "ProgressBar"; }
  void setPercentage(float percent);
  float percentage() const { return percent_; }
  void setMidpoint(Vec2 m) { midpoint_ = m; }
  Vec2 midpoint() const { return midpoint_; }
  void setBarChangeRate(Vec2 r) { rate_ = r; }
  Vec2 barChangeRate() const { return rate_; }
  Sprite* sprite() const { return sprite_.get(); }
  // The visible part of the sprite's content rectangle (in the sprite's own space).
  Rect visibleRect() const;

 protected:
  void dumpFields(nlohmann::json& out) const override;

 private:
  SpritePtr sprite_;
  float percent_ = 0;
  Vec2 midpoint_{0, 0};
  Vec2 rate_{1, 0};
};

}  // namespace engine
