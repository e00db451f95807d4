// Layer: a full-screen node (content size 1024 x 768, anchor (0, 0)) that scene classes derive
// from.
#pragma once

#include "engine/input/events.h"
#include "engine/nodes/node.h"

namespace engine {

class Layer : public Node {
 public:
  static std::shared_ptr<Layer> create();
  Layer();
  const char* typeName() const override { return "Layer"; }
  // The creation handler; derived classes call Layer::init() first.
  virtual bool init();

  virtual bool onTouchBegan(Touch*, Event*) { return false; }
  virtual void onTouchMoved(Touch*, Event*) {}
  virtual void onTouchEnded(Touch*, Event*) {}
  virtual void onTouchCancelled(Touch*, Event*) {}
  virtual void onKeyPressed(KeyCode, Event*) {}
  virtual void onKeyReleased(KeyCode, Event*) {}
};
using LayerPtr = std::shared_ptr<Layer>;

// A layer filled with one colour.
class LayerColor : public Layer {
 public:
  static std::shared_ptr<LayerColor> create(Color4B color);
  static std::shared_ptr<LayerColor> create(Color4B color, float width, float height);
  const char* typeName() const override { return "LayerColor"; }
};

// The root of a screen. Content size 1024 x 768.
class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create();
  Scene();
  const char* typeName() const override { return "Scene"; }
  // Set by the director once the scene has asked for a change or been replaced.
  bool hasLeft() const { return left_; }
  void markLeft() { left_ = true; }

 private:
  bool left_ = false;
};
using ScenePtr = std::shared_ptr<Scene>;

}  // namespace engine
