/*
 * Builds the full-screen nodes: layers, colour-filled layers and scenes. The constructors set the
 * anchor and the design size; the layer factories then call init() on the finished object.
 */
#include "engine/nodes/layer.h"

namespace engine {
namespace {

constexpr Size kDesignSize(1024, 768);

}  // namespace

Layer::Layer() {
  setAnchorPoint({0, 0});
  setContentSize(kDesignSize);
}

std::shared_ptr<Layer> Layer::create() {
  auto layer = std::make_shared<Layer>();
  // Called after construction because a virtual call inside a constructor would not reach a
  // derived class's override.
  layer->init();
  return layer;
}

bool Layer::init() { return true; }

std::shared_ptr<LayerColor> LayerColor::create(Color4B color) {
  return create(color, kDesignSize.width, kDesignSize.height);
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
  auto layer = std::make_shared<LayerColor>();
  layer->init();
  // Replaces the full design size that the Layer constructor has set.
  layer->setContentSize({width, height});
  layer->setColor({color.r, color.g, color.b});
  layer->setOpacity(color.a);
  return layer;
}

Scene::Scene() {
  setAnchorPoint({0, 0});
  setContentSize(kDesignSize);
}

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

}  // namespace engine
