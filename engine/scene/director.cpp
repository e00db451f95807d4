/*
 * Steps one scene, or the two scenes of a transition, per frame, and swaps scenes only at fixed
 * points of that step. Once something is on screen, a request waits in pending_ until tick()
 * applies it, before or after the nodes step. Either running_ or transition_ holds what is shown;
 * when a transition ends or is cut short, its incoming scene moves into running_. stepping_ tells
 * which scene a request comes from. Only the task queue is guarded by a lock, so the other calls
 * belong on the main thread.
 */
#include "engine/scene/director.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/trace.h"
#include "engine/nodes/class_name.h"

namespace engine {
namespace {

// Asked again right before each node steps, because an earlier node in the same pass may have
// stopped or paused this one.
bool takesPart(const Node& node) { return node.isRunning() && !node.isPaused(); }

}  // namespace

Director& Director::instance() {
  // Never destroyed: nodes that outlive main still unregister from its dispatcher.
  static Director* director = new Director();
  return *director;
}

void Director::setView(std::shared_ptr<View> view) { view_ = std::move(view); }

// Without a view this is the default design size, so layout can be computed before a backend sets
// one.
Size Director::winSize() const { return view_ ? view_->visibleSize() : Size(1024, 768); }

Vec2 Director::visibleOrigin() const { return view_ ? view_->visibleOrigin() : Vec2(); }

void Director::runWithScene(ScenePtr scene) {
  if (!scene) {
    logLine("runWithScene: no scene");
    return;
  }
  if (running_ || transition_) {
    // A launch over a running scene (a host that starts the application again) is no scene's
    // own request to leave.
    traceReplace(*scene);
    pending_ = std::move(scene);
    return;
  }
  traceReplace(*scene);
  running_ = std::move(scene);
  running_->onEnter();
  trace::emit("running", {{"name", sceneLabel(*running_)}});
}

Scene* Director::askingScene() const {
  if (stepping_) return stepping_;
  return transition_ ? transition_->inScene() : running_.get();
}

bool Director::mayLeave() const {
  const Scene* asking = askingScene();
  return asking == nullptr || !asking->hasLeft();
}

// stepping_ is null outside stepScene(), so input handlers and queued tasks get false here.
bool Director::inOutgoingScene() const {
  return stepping_ != nullptr && transition_ && stepping_ == transition_->outScene();
}

void Director::replaceScene(ScenePtr scene) {
  if (!scene) {
    logLine("replaceScene: no scene");
    return;
  }
  Scene* asking = askingScene();
  if (asking && asking->hasLeft()) {
    logLine("replaceScene: " + sceneLabel(*asking) + " has already left; the change is dropped");
    return;
  }
  // Marked at the request, not at the change: a second request from the same scene in the same
  // step is dropped, and the first one stands.
  if (asking) asking->markLeft();
  traceReplace(*scene);
  pending_ = std::move(scene);
}

void Director::traceReplace(Scene& scene) {
  if (auto* t = dynamic_cast<TransitionScene*>(&scene)) {
    trace::emit("replace", {{"to", sceneLabel(*t->inScene())},
                            {"transition", transitionName(t->kind())},
                            {"duration", t->duration()}});
  } else {
    trace::emit("replace", {{"to", sceneLabel(scene)}, {"transition", "none"}, {"duration", 0}});
  }
}

Scene* Director::runningScene() const { return transition_ ? nullptr : running_.get(); }

Scene* Director::topScene() const {
  return transition_ ? static_cast<Scene*>(transition_.get()) : running_.get();
}

TransitionScene* Director::transition() const { return transition_.get(); }

void Director::applyPendingScene() {
  // Emptied before any callback runs, so a request made from the new scene's onEnter() is kept for
  // the next time changes are applied.
  ScenePtr next = std::move(pending_);
  // A transition still under way is cut short: its incoming scene is the one to leave.
  if (transition_) {
    // takeInScene() copies the pointer, which keeps the incoming scene alive when the transition
    // is reset below.
    ScenePtr in = transition_->takeInScene();
    transition_->releaseOut();
    transition_.reset();
    running_ = std::move(in);
  }
  ScenePtr old = std::move(running_);
  // A change from runWithScene() has not marked the old scene yet.
  if (old) old->markLeft();
  if (auto t = std::dynamic_pointer_cast<TransitionScene>(next)) {
    transition_ = std::move(t);
    // The old scene goes over without onExit(): it runs on until releaseOut().
    transition_->begin(std::move(old));
    return;
  }
  if (old && old->isRunning()) old->onExit();
  old.reset();
  running_ = std::move(next);
  running_->onEnter();
  trace::emit("running", {{"name", sceneLabel(*running_)}});
}

// The incoming scene was entered when the transition began, so it only changes owner here, with no
// second onEnter().
void Director::finishTransition() {
  ScenePtr in = transition_->takeInScene();
  TransitionPtr done = std::move(transition_);
  done->releaseOut();
  running_ = std::move(in);
  trace::emit("running", {{"name", sceneLabel(*running_)}});
}

void Director::stopAnimation() {
  if (!animating_) return;
  animating_ = false;
  trace::emit("loop", {{"op", "stop"}});
}

void Director::startAnimation() {
  if (animating_) return;
  animating_ = true;
  trace::emit("loop", {{"op", "start"}});
}

void Director::setDepthTest(bool on) {
  depthTest_ = on;
  trace::emit("depthtest", {{"on", on}});
}

void Director::end() {
  if (ended_) return;
  ended_ = true;
  trace::emit("exit");
}

void Director::collectFrameNodes(const NodePtr& node) {
  // A paused node holds back its whole subtree.
  if (node->isPaused()) return;
  // Only a node with something to advance: one that has none now gets nothing this frame (what
  // is started while the frame steps first advances in the next), and most nodes of a page rest.
  if (!node->actions_.empty() || !node->schedules_.empty() || node->wantsUpdate_) {
    frameNodes_.push_back(node);
  }
  for (const NodePtr& child : node->children()) collectFrameNodes(child);
}

// The nodes are gathered once, before anything steps, and held by shared pointers, so callbacks
// may change the tree or drop nodes during the loops. Each of the three passes covers the whole
// scene before the next begins.
void Director::stepScene(const ScenePtr& scene, float dt) {
  if (!scene) return;
  stepping_ = scene.get();
  collectFrameNodes(scene);
  for (const NodePtr& node : frameNodes_) {
    if (takesPart(*node)) node->stepActions(dt, frame_);
  }
  for (const NodePtr& node : frameNodes_) {
    if (takesPart(*node)) node->stepSchedules(dt, frame_);
  }
  for (const NodePtr& node : frameNodes_) {
    // The node may be listed only for its actions or schedules, or may have stopped wanting
    // updates since it was gathered.
    if (node->wantsUpdate() && takesPart(*node)) node->update(dt);
  }
  frameNodes_.clear();
  stepping_ = nullptr;
}

void Director::tick(float dt) {
  // Raised first, so that whatever queued tasks or an entering scene start below already carries
  // this frame's number.
  ++frame_;
  drainMainThreadQueue();
  if (pending_) applyPendingScene();

  if (transition_) {
    // Held by the transition until its end, whatever the outgoing scene's actions do.
    TransitionPtr transition = transition_;
    stepScene(transition->outSceneShared(), dt);
    stepScene(transition->takeInScene(), dt);
  } else {
    stepScene(running_, dt);
  }

  // The clock moves after both scenes have stepped. A transition begun at the top of this tick
  // already gets this dt; one begun at the bottom starts counting in the next tick.
  if (transition_) {
    transition_->advance(dt);
    if (transition_->finished()) finishTransition();
  }
  // Comes after the transition's end: a change asked for in its last frame finds it finished, not
  // cut short. The new scene is entered now but first steps in the next tick.
  if (pending_) applyPendingScene();
}

void Director::runOnMainThread(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.push_back(std::move(fn));
}

void Director::drainMainThreadQueue() {
  std::vector<std::function<void()>> tasks;
  {
    // The lock covers only the swap. A task can then call runOnMainThread() without deadlock, and
    // what it adds waits for the next drain.
    std::lock_guard<std::mutex> lock(queueMutex_);
    tasks.swap(queue_);
  }
  for (auto& task : tasks) {
    if (task) task();
  }
}

// The view and the frame number are kept; the rest goes back to its starting value.
void Director::reset() {
  pending_.reset();
  if (transition_) {
    ScenePtr in = transition_->takeInScene();
    transition_->releaseOut();
    transition_.reset();
    running_ = std::move(in);
  }
  if (running_ && running_->isRunning()) running_->onExit();
  running_.reset();
  frameNodes_.clear();
  stepping_ = nullptr;
  // Cleared after the scenes' onExit() calls, so listeners added during those calls go too.
  dispatcher_.removeAll();
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.clear();
  }
  animating_ = true;
  depthTest_ = false;
  ended_ = false;
  displayStats_ = false;
  interval_ = 1.0 / 60;
}

}  // namespace engine
