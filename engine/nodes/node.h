// Node: the scene-graph element. Owns its children; holds its actions and schedules,
// which run only while the node is part of the running scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Action;
class Director;
class Node;
using NodePtr = std::shared_ptr<Node>;
using ActionPtr = std::shared_ptr<Action>;

constexpr int kInvalidTag = -1;

class Node : public std::enable_shared_from_this<Node> {
 public:
  static std::shared_ptr<Node> create();
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Type name used by the dump: Scene, Layer, LayerColor, Sprite, Label, Menu, ImageButton,
  // ToggleButton, ProgressBar, Particles, WebView, Node.
  virtual const char* typeName() const { return "Node"; }

  // --- geometry (design points; rotation in degrees, clockwise) ---
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  Vec2 position() const { return position_; }
  void setAnchorPoint(Vec2 a);
  Vec2 anchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s);
  Size contentSize() const { return contentSize_; }
  void setRotation(float degrees);
  float rotation() const { return rotation_; }
  void setScale(float s);
  void setScale(float sx, float sy);
  void setScaleX(float sx);
  void setScaleY(float sy);
  float scale() const { return scaleX_; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Mirroring of the node's own picture (children are not mirrored).
  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  bool flippedX() const { return flipX_; }
  bool flippedY() const { return flipY_; }

  // Parent-space transform: translate(position) * rotate * scale * translate(-anchor * size).
  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  // The content rectangle in the parent's space (axis-aligned bounds). Zero at scale 0.
  Rect boundingBox() const;

  // --- look ---
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  virtual void setOpacity(uint8_t o);
  uint8_t opacity() const { return opacity_; }
  // Opacity and colour after the parents' cascade (what is drawn).
  uint8_t displayedOpacity() const;
  virtual void setColor(Color3B c);
  Color3B color() const { return color_; }
  Color3B displayedColor() const;
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
  bool cascadeOpacityEnabled() const { return cascadeOpacity_; }
  bool cascadeColorEnabled() const { return cascadeColor_; }

  // --- identity ---
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  void setName(const std::string& n) { name_ = n; }
  const std::string& name() const { return name_; }

  // --- tree ---
  // Children are kept sorted by local z-order, stable for equal z (order of addition).
  void addChild(const NodePtr& child);
  void addChild(const NodePtr& child, int zOrder);
  void addChild(NodePtr child, int zOrder, int tag);
  void removeChild(Node* child);
  void removeFromParent();
  void removeAllChildren();
  Node* getChildByTag(int tag) const;
  const std::vector<NodePtr>& children() const { return children_; }
  Node* parent() const { return parent_; }
  void setLocalZOrder(int z);
  int localZOrder() const { return zOrder_; }
  // Order of addition among siblings with equal z; also the tie-break for input priority.
  uint64_t orderOfArrival() const { return arrival_; }

  // --- lifecycle: running means "part of a running scene" ---
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();
  // Paused nodes keep their actions and schedules but do not advance them.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  // --- actions (see engine/actions) ---
  Action* runAction(const ActionPtr& action);
  void stopAction(Action* action);
  void stopAllActions();
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t numberOfRunningActions() const;

  // --- schedules: callback(dt) every `interval` seconds (0 = every frame) ---
  void schedule(std::function<void(float)> callback, float interval, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAll();
  bool isScheduled(const std::string& key) const;

  // Per-frame model update for nodes that simulate something (particles). Called while running.
  virtual void update(float /*dt*/) {}
  bool wantsUpdate() const { return wantsUpdate_; }

  // The dump of this node and its children (the simulator's "dump" tree).
  nlohmann::json dump() const;

 protected:
  // Adds type-specific fields to the dump (file, text, state, ...).
  virtual void dumpFields(nlohmann::json& /*out*/) const {}
  void setWantsUpdate(bool on) { wantsUpdate_ = on; }

 private:
  friend class Director;
  struct ActionEntry {
    ActionPtr action;
    uint64_t frame;  // the frame in which it was started: it first advances in the next one
  };
  struct Schedule {
    std::string key;
    std::function<void(float)> callback;
    float interval;
    double elapsed;
    uint64_t frame;
    bool alive;
  };
  void sortChildren();
  // Director use: advance what was started before `frame` (the number of the current tick).
  void stepActions(float dt, uint64_t frame);
  void stepSchedules(float dt, uint64_t frame);
  void compactActions();

  Vec2 position_;
  Vec2 anchor_{0, 0};
  Size contentSize_;
  float rotation_ = 0;
  float scaleX_ = 1, scaleY_ = 1;
  bool flipX_ = false, flipY_ = false;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_ = Color3B::white();
  bool cascadeOpacity_ = false, cascadeColor_ = false;
  int tag_ = kInvalidTag;
  std::string name_;
  int zOrder_ = 0;
  uint64_t arrival_ = 0;
  Node* parent_ = nullptr;
  std::vector<NodePtr> children_;
  bool running_ = false;
  bool paused_ = false;
  bool wantsUpdate_ = false;
  // Entries are nulled rather than erased while they are being stepped.
  std::vector<ActionEntry> actions_;
  std::vector<std::shared_ptr<Schedule>> schedules_;
  bool steppingActions_ = false;
};

// Hit test used by the scenes: the point (in the parent's space) lies in the bounding box.
bool hits(const Node* node, Vec2 pointInParentSpace);

}  // namespace engine
