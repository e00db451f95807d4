// A transition between two scenes. The incoming scene is created before and starts running
// when the transition starts; the outgoing scene goes on (its actions and timers run, it gets no
// input), is still drawn, and is released at the end.
#pragma once

#include "engine/nodes/layer.h"

namespace engine {

enum class TransitionKind {
  Fade,  // through black
  PageCurlForward,
  PageCurlBackward,
  TilesBottomLeftToTopRight,
  TilesTopRightToBottomLeft,
  TilesUp,
};
// Trace names: fade, pagecurl-forward, pagecurl-backward, tiles-bl-tr, tiles-tr-bl, tiles-up.
const char* transitionName(TransitionKind kind);

class TransitionScene : public Scene {
 public:
  static std::shared_ptr<TransitionScene> create(TransitionKind kind, float duration,
                                                 ScenePtr incoming);
  TransitionKind kind() const { return kind_; }
  float duration() const { return duration_; }
  // 0 at the start, 1 at the end.
  float progress() const;
  Scene* inScene() const { return in_.get(); }
  Scene* outScene() const { return out_.get(); }
  ScenePtr takeInScene() { return in_; }
  ScenePtr outSceneShared() const { return out_; }

  // Director use.
  void begin(ScenePtr outgoing);
  void advance(float dt);
  bool finished() const;
  void releaseOut();

 private:
  TransitionKind kind_ = TransitionKind::Fade;
  float duration_ = 0;
  double elapsed_ = 0;
  ScenePtr in_, out_;
};
using TransitionPtr = std::shared_ptr<TransitionScene>;

}  // namespace engine
