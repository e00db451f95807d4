// The C++ class name of a node (without namespaces), e.g. "SceneMenu" for a scene's layer.
#pragma once

#include <string>

namespace engine {

class Node;

std::string className(const Node& node);
// What the trace and the dump call a scene: the name of its first child (its layer) if set,
// otherwise that layer's class name; "Scene" for an empty scene.
std::string sceneLabel(const Node& scene);

}  // namespace engine
