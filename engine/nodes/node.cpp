/*
 * Keeps a tree in which a parent owns its children through shared pointers and a child holds a
 * plain pointer back. Adding a node to a running parent enters it and removing a running one exits
 * it, so the running state follows the tree. Transforms, displayed opacity and displayed colour
 * are worked out on request by walking up the parents, with nothing cached. Actions and schedules
 * sit in lists that stepActions and stepSchedules advance, passing over entries started in the
 * current frame; an action or callback may change these lists while they are being stepped.
 */
#include "engine/nodes/node.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "engine/nodes/class_name.h"
#include "engine/nodes/layer.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

// Shared by all parents and raised before use, so an arrival number of 0 means the node was never
// added anywhere.
uint64_t nextArrival = 0;

// Dumps round to 1e-4 so that float noise does not show as long decimals.
double rounded(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

}  // namespace

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

Node::Node() = default;

Node::~Node() {
  for (auto& entry : actions_) {
    if (entry.action) entry.action->stop();
  }
  // A child may outlive this node through another shared pointer, so its back pointer must not be
  // left dangling.
  for (auto& child : children_) child->parent_ = nullptr;
  Director::instance().eventDispatcher().removeListenersForNode(this);
}

// --- geometry ---

void Node::setPosition(Vec2 p) { position_ = p; }
void Node::setAnchorPoint(Vec2 a) { anchor_ = a; }
void Node::setContentSize(Size s) { contentSize_ = s; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setScale(float s) { scaleX_ = scaleY_ = s; }
void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
}
void Node::setScaleX(float sx) { scaleX_ = sx; }
void Node::setScaleY(float sy) { scaleY_ = sy; }

// Maps x to a*x + c*y + tx and y to b*x + d*y + ty. At 90 degrees and scale 1, a and d are 0, b is
// -1 and c is 1, so the local point (1, 0) turns to (0, -1), which is clockwise with y up.
Affine Node::nodeToParentTransform() const {
  // Clockwise rotation in a y-up space.
  const double radians = static_cast<double>(rotation_) * std::numbers::pi / 180.0;
  const float cs = static_cast<float>(std::cos(radians));
  const float sn = static_cast<float>(std::sin(radians));
  Affine t;
  t.a = cs * scaleX_;
  t.b = -sn * scaleX_;
  t.c = sn * scaleY_;
  t.d = cs * scaleY_;
  // The anchor is a fraction of the size: anchor (0.5, 0.5) with size 100 x 40 gives (-50, -20),
  // which puts the centre of the content on position_.
  const Vec2 offset(-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height);
  t.tx = position_.x + t.a * offset.x + t.c * offset.y;
  t.ty = position_.y + t.b * offset.x + t.d * offset.y;
  return t;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Each parent goes on the left, nearest first, so a point passes through this node's transform
  // before those above it.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
  return nodeToWorldTransform().inverse().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const {
  return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

bool hits(const Node* node, Vec2 pointInParentSpace) {
  return node && node->boundingBox().contains(pointInParentSpace);
}

// --- look ---

void Node::setOpacity(uint8_t o) { opacity_ = o; }
void Node::setColor(Color3B c) { color_ = c; }

// The walk ends at the first parent that does not cascade, even if one above it does; the node's
// own flag plays no part. The division truncates at each level: 128 under a cascading parent at
// 128 gives 16384 / 255 = 64.
uint8_t Node::displayedOpacity() const {
  unsigned value = opacity_;
  for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) {
    value = value * p->opacity_ / 255;
  }
  return static_cast<uint8_t>(value);
}

Color3B Node::displayedColor() const {
  unsigned r = color_.r, g = color_.g, b = color_.b;
  for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
    r = r * p->color_.r / 255;
    g = g * p->color_.g / 255;
    b = b * p->color_.b / 255;
  }
  return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

// --- tree ---

void Node::addChild(const NodePtr& child) {
  if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(const NodePtr& child, int zOrder) {
  if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(NodePtr child, int zOrder, int tag) {
  if (!child) {
    logLine("addChild: no node given");
    return;
  }
  // A node has one parent at a time, so moving it means removing it from the old one first. A
  // refused node keeps its z-order and tag.
  if (child->parent_ || child.get() == this) {
    logLine("addChild: the node already has a parent");
    return;
  }
  child->parent_ = this;
  child->zOrder_ = zOrder;
  child->tag_ = tag;
  child->arrival_ = ++nextArrival;
  // upper_bound lands after all equal values: adding z 0 to children with z 0, 0, 1 inserts at
  // index 2. This agrees with sortChildren, as the new node has the highest arrival number.
  auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                             [](int z, const NodePtr& n) { return z < n->zOrder_; });
  Node* added = children_.insert(at, std::move(child))->get();
  if (running_) added->onEnter();
}

void Node::removeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const NodePtr& n) { return n.get() == child; });
  if (it == children_.end()) return;
  // Holds the node through onExit, since the list may have been its last owner. onExit runs with
  // parent_ still set but the node already out of the list.
  NodePtr keep = *it;
  children_.erase(it);
  if (keep->running_) keep->onExit();
  keep->parent_ = nullptr;
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
  // The list is emptied before any onExit runs, so a callback that adds or removes children cannot
  // disturb this loop.
  std::vector<NodePtr> removed = std::move(children_);
  children_.clear();
  for (auto& child : removed) {
    if (child->running_) child->onExit();
    child->parent_ = nullptr;
  }
}

Node* Node::getChildByTag(int tag) const {
  for (const auto& child : children_) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

void Node::setLocalZOrder(int z) {
  zOrder_ = z;
  if (parent_) parent_->sortChildren();
}

// Ties go by arrival, so a node whose z changes to that of its siblings takes its place by age and
// not at the end.
void Node::sortChildren() {
  std::stable_sort(children_.begin(), children_.end(), [](const NodePtr& l, const NodePtr& r) {
    return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->arrival_ < r->arrival_;
  });
}

// --- lifecycle ---

void Node::onEnter() {
  // Set before the children are visited, so a child added from one of their onEnter calls is
  // entered by addChild; it is not in the copy below.
  running_ = true;
  // A child's onEnter may change the list (a particle system that removes itself).
  std::vector<NodePtr> children = children_;
  for (auto& child : children) {
    // An earlier sibling may have removed this child or already caused it to enter, so both are
    // checked again here.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  running_ = false;
  std::vector<NodePtr> children = children_;
  for (auto& child : children) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

// --- actions ---

Action* Node::runAction(const ActionPtr& action) {
  if (!action) return nullptr;
  action->startWithTarget(this);
  // The frame number keeps the action from advancing in the frame that started it: one started in
  // frame 10 is first stepped in frame 11.
  actions_.push_back({action, Director::instance().frameNumber()});
  return action.get();
}

void Node::stopAction(Action* action) {
  for (auto& entry : actions_) {
    if (entry.action.get() == action) {
      // The slot is emptied before stop() runs, so a lookup made from there no longer finds this
      // action, while the local pointer keeps it alive.
      ActionPtr stopped = std::move(entry.action);
      stopped->stop();
      break;
    }
  }
  compactActions();
}

void Node::stopAllActions() {
  for (auto& entry : actions_) {
    if (entry.action) {
      ActionPtr stopped = std::move(entry.action);
      stopped->stop();
    }
  }
  compactActions();
}

void Node::stopActionByTag(int tag) {
  for (auto& entry : actions_) {
    if (entry.action && entry.action->tag() == tag) {
      stopAction(entry.action.get());
      return;
    }
  }
}

Action* Node::getActionByTag(int tag) const {
  for (const auto& entry : actions_) {
    if (entry.action && entry.action->tag() == tag) return entry.action.get();
  }
  return nullptr;
}

size_t Node::numberOfRunningActions() const {
  return static_cast<size_t>(std::count_if(
      actions_.begin(), actions_.end(), [](const ActionEntry& e) { return e.action != nullptr; }));
}

void Node::compactActions() {
  // Erasing here would shift the indexes that stepActions is using; it calls this again once its
  // loop is over.
  if (steppingActions_) return;
  std::erase_if(actions_, [](const ActionEntry& e) { return e.action == nullptr; });
}

void Node::stepActions(float dt, uint64_t frame) {
  steppingActions_ = true;
  // Actions started during this step are appended; they first advance in the next frame. The
  // vector may grow (and move) while an action steps, so the loop holds an index, not a reference.
  for (size_t i = 0; i < actions_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (!actions_[i].action || actions_[i].frame >= frame) continue;
    // A second owner, because the step may stop this very action and empty its slot.
    ActionPtr action = actions_[i].action;
    action->step(dt);
    // If the slot no longer holds this action, it was stopped during its own step and must not be
    // stopped twice.
    if (action->isDone() && actions_[i].action == action) {
      actions_[i].action.reset();
      action->stop();
    }
  }
  steppingActions_ = false;
  compactActions();
}

// --- schedules ---

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
  // A key names at most one schedule; scheduling it again replaces the old one and restarts its
  // time.
  unschedule(key);
  schedules_.push_back(
      std::make_shared<Schedule>(Schedule{key, std::move(callback), std::max(0.0f, interval), 0.0,
                                          Director::instance().frameNumber(), true}));
}

void Node::unschedule(const std::string& key) {
  std::erase_if(schedules_, [&key](const std::shared_ptr<Schedule>& s) {
    if (s->key != key) return false;
    // stepSchedules may be walking a copy that still holds this entry; the flag keeps it from
    // being called there.
    s->alive = false;
    return true;
  });
}

void Node::unscheduleAll() {
  for (auto& s : schedules_) s->alive = false;
  schedules_.clear();
}

bool Node::isScheduled(const std::string& key) const {
  return std::any_of(schedules_.begin(), schedules_.end(),
                     [&key](const std::shared_ptr<Schedule>& s) { return s->key == key; });
}

void Node::stepSchedules(float dt, uint64_t frame) {
  constexpr double kTolerance = 1e-5;
  std::vector<std::shared_ptr<Schedule>> due = schedules_;
  for (auto& s : due) {
    if (!s->alive || s->frame >= frame) continue;
    if (s->interval <= 0) {
      s->callback(dt);
      continue;
    }
    s->elapsed += dt;
    // The tolerance makes up for rounding: thirty steps of 1/60 may add up to slightly less than
    // 0.5 and still count as due.
    if (s->elapsed + kTolerance < s->interval) continue;
    // One call per frame; a long frame does not replay the calls it skipped.
    s->elapsed = std::fmod(s->elapsed - s->interval, static_cast<double>(s->interval));
    // A call made due by the tolerance leaves a slightly negative remainder, as fmod keeps the
    // sign.
    if (s->elapsed < 0) s->elapsed = 0;
    s->callback(s->interval);
  }
}

// --- dump ---

nlohmann::json Node::dump() const {
  nlohmann::json out = nlohmann::json::object();
  out["type"] = typeName();
  std::string name = name_;
  // Only an unnamed layer directly under a scene gets its class name here; other unnamed nodes
  // show an empty name.
  if (name.empty() && parent_ && dynamic_cast<const Scene*>(parent_) &&
      dynamic_cast<const Layer*>(this)) {
    name = className(*this);
  }
  out["name"] = name;
  out["tag"] = tag_;
  out["z"] = zOrder_;
  out["pos"] = {rounded(position_.x), rounded(position_.y)};
  out["anchor"] = {rounded(anchor_.x), rounded(anchor_.y)};
  out["size"] = {rounded(contentSize_.width), rounded(contentSize_.height)};
  out["scale"] = {rounded(scaleX_), rounded(scaleY_)};
  out["rot"] = rounded(rotation_);
  out["opacity"] = opacity_;
  out["color"] = {color_.r, color_.g, color_.b};
  out["visible"] = visible_;
  out["flip"] = {flipX_, flipY_};
  dumpFields(out);
  if (size_t n = numberOfRunningActions()) out["actions"] = n;
  nlohmann::json children = nlohmann::json::array();
  for (const auto& child : children_) children.push_back(child->dump());
  out["children"] = std::move(children);
  return out;
}

}  // namespace engine
