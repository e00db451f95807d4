/*
 * Derives readable names for nodes from C++ run-time type information, and labels a scene by its
 * first child.
 */
#include "engine/nodes/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/nodes/node.h"

namespace engine {

std::string className(const Node& node) {
  // Through a reference to a polymorphic type, typeid gives the object's dynamic class, not Node.
  const char* mangled = typeid(node).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string sceneLabel(const Node& scene) {
  if (scene.children().empty()) return scene.typeName();
  const Node& layer = *scene.children().front();
  return layer.name().empty() ? className(layer) : layer.name();
}

}  // namespace engine
