/*
 * Holds the two scenes of a change and the time elapsed between them. begin() takes the outgoing
 * scene and enters the incoming one, advance() moves the clock, and releaseOut() exits the
 * outgoing scene. The object steps neither scene itself; its owner does that and asks finished()
 * when to stop.
 */
#include "engine/scene/transition.h"

#include <algorithm>

#include "engine/actions/timing.h"
#include "engine/base/log.h"

namespace engine {

const char* transitionName(TransitionKind kind) {
  switch (kind) {
    case TransitionKind::Fade:
      return "fade";
    case TransitionKind::PageCurlForward:
      return "pagecurl-forward";
    case TransitionKind::PageCurlBackward:
      return "pagecurl-backward";
    case TransitionKind::TilesBottomLeftToTopRight:
      return "tiles-bl-tr";
    case TransitionKind::TilesTopRightToBottomLeft:
      return "tiles-tr-bl";
    case TransitionKind::TilesUp:
      return "tiles-up";
  }
  return "none";
}

std::shared_ptr<TransitionScene> TransitionScene::create(TransitionKind kind, float duration,
                                                         ScenePtr incoming) {
  if (!incoming) {
    logLine("transition: no scene to bring in");
    return nullptr;
  }
  auto transition = std::make_shared<TransitionScene>();
  transition->kind_ = kind;
  // A negative duration counts as 0.
  transition->duration_ = std::max(0.0f, duration);
  transition->in_ = std::move(incoming);
  return transition;
}

// Qualified because the member's own name hides the free function.
float TransitionScene::progress() const { return engine::progress(elapsed_, duration_); }

void TransitionScene::begin(ScenePtr outgoing) {
  elapsed_ = 0;
  out_ = std::move(outgoing);
  if (!in_->isRunning()) in_->onEnter();
}

void TransitionScene::advance(float dt) { elapsed_ += dt; }

bool TransitionScene::finished() const { return reached(elapsed_, duration_); }

void TransitionScene::releaseOut() {
  if (!out_) return;
  // Emptied before onExit() runs, so a repeated or nested call returns at the check above and the
  // scene exits once.
  ScenePtr out = std::move(out_);
  if (out->isRunning()) out->onExit();
}

}  // namespace engine
