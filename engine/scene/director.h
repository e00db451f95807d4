// The scene manager: one running scene (or one transition), the frame loop's step, and the
// managers that the frame drives. The backend calls tick() once per frame.
//
// Order inside one tick(dt): main-thread tasks queued by other threads (sound ends, web view
// reports), then actions, then schedules, then node updates (particles), then the transition,
// then a pending scene change. A replaceScene() takes effect at the end of the current step at
// the same virtual time, so the incoming scene's actions count from the call; one asked for
// between frames (from an input handler) takes effect at the start of the next tick, before its
// actions. An action or schedule started during a tick first advances in the next tick.
//
// During a transition both scenes step, the outgoing one first: its actions and timers run on
// until the end. Neither scene gets input until then.
//
// Every scene leaves once: a scene that has asked for a change, or has been replaced, cannot ask
// again (the request is dropped with a log line). The asking scene is the one whose actions or
// timers are stepping, otherwise the running scene (during a transition, the incoming one).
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
  // `scene` may be a TransitionScene. Dropped when the asking scene has already left.
  void replaceScene(ScenePtr scene);
  // Whether the asking scene may still leave (so that a caller builds no scene for nothing).
  bool mayLeave() const;
  // True while the outgoing scene of a transition steps: what its actions and timers do then
  // comes from a scene that has already left.
  bool inOutgoingScene() const;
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
  void stepScene(const ScenePtr& scene, float dt);
  void traceReplace(Scene& scene);
  void collectFrameNodes(const NodePtr& node);
  Scene* askingScene() const;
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
  // The nodes of the scene stepping now, kept alive until its step ends, and that scene.
  std::vector<NodePtr> frameNodes_;
  Scene* stepping_ = nullptr;
  EventDispatcher dispatcher_;
  std::mutex queueMutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
