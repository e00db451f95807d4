// The static factory of every scene class:
//
//   engine::ScenePtr SceneMenu::scene() { return scenes::makeScene<SceneMenu>(); }
//
// makes an engine scene holding one new layer of class T, named after the class (the simulator's
// dump and "replace" trace show that name), runs the layer's init(), which builds the screen,
// gives the layer the tag (1; the story pages and SceneMore pass engine::kInvalidTag) and adds it
// as the scene's only child. When init() fails: a log line and a null scene.
// T derives from engine::Layer and has a public default constructor.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/nodes/layer.h"

namespace scenes {

namespace detail {
// The class name of a type, without namespaces ("SceneMenu").
std::string className(const std::type_info& type);
void logCreationFailed(const std::string& className);
}  // namespace detail

template <class T>
engine::ScenePtr makeScene(int tag = 1) {
  auto scene = engine::Scene::create();
  auto layer = std::make_shared<T>();
  std::string name = detail::className(typeid(T));
  layer->setName(name);
  if (!layer->init()) {
    detail::logCreationFailed(name);
    return nullptr;
  }
  layer->setTag(tag);
  scene->addChild(layer);
  return scene;
}

}  // namespace scenes
