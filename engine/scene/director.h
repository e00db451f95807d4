// The scene manager: one running scene (or one transition), the frame loop's step, and the
// managers that the frame drives. The backend calls tick() once per frame.
//
// Order inside one tick(dt): main-thread tasks queued by other threads (sound ends, web view
// reports), then actions, then schedules, then node updates (particles), then the transition,
// then a pending scene change. A replaceScene() takes effect at the end of the current step at
// the same virtual time, so the incoming scene's actions count from the call; one asked for
// between frames (from an input handler) takes effect at the start of the next tick, before its
// actions. An action or schedule started during a tick first advances in the next tick.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/input/event_dispatcher.h"
#include "engine/nodes/layer.h"
#include "engine/scene/transition.h"
#include "engine/scene/view.h"

namespace engine {

class Director {
 public:
  static Director& instance();

  View* view() const { return view_.get(); }
  void setView(std::shared_ptr<View> view);
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool displayStats() const { return displayStats_; }
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double animationInterval() const { return interval_; }
  // Visible size in design points (the window size in design points).
  Size winSize() const;
  Vec2 visibleOrigin() const;

  void runWithScene(ScenePtr scene);
  // `scene` may be a TransitionScene.
  void replaceScene(ScenePtr scene);
  // The scene that receives input: the running scene, or null during a transition.
  Scene* runningScene() const;
  // What is on screen: the running scene or the transition.
  Scene* topScene() const;
  TransitionScene* transition() const;
  bool isInTransition() const { return transition() != nullptr; }

  // The frame loop. Stopped: the backend runs no tick and draws nothing.
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return animating_; }
  void setDepthTest(bool on);
  bool depthTest() const { return depthTest_; }

  // Ask the application to end (trace "exit"); the backend stops after this frame.
  void end();
  bool hasEnded() const { return ended_; }

  // One frame.
  void tick(float dt);
  // Number of the current (or last) tick; actions remember it to start advancing in the next.
  uint64_t frameNumber() const { return frame_; }
  // Thread-safe: runs fn on the main thread at the start of the next tick (or the next drain).
  void runOnMainThread(std::function<void()> fn);
  void drainMainThreadQueue();

  EventDispatcher& eventDispatcher() { return dispatcher_; }

  // Drops every scene, listener, action and schedule (tests and simulator restarts).
  void reset();

 private:
  Director() = default;
  void applyPendingScene();
  void finishTransition();
  void collectFrameNodes(const NodePtr& node);
  std::shared_ptr<View> view_;
  bool displayStats_ = false;
  double interval_ = 1.0 / 60;
  ScenePtr running_;
  ScenePtr pending_;
  TransitionPtr transition_;
  bool animating_ = true;
  bool depthTest_ = false;
  bool ended_ = false;
  uint64_t frame_ = 0;
  // The nodes that take part in the current tick, kept alive until its end.
  std::vector<NodePtr> frameNodes_;
  EventDispatcher dispatcher_;
  std::mutex queueMutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
