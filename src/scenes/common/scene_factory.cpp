/*
 * Supplies the factory template with the readable class name and the failure log line.
 */
#include "scenes/common/scene_factory.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/log.h"

namespace scenes::detail {

std::string className(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence the deleter is free.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  // Falls back to the mangled name when demangling fails.
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  size_t scope = name.rfind("::");
  // Keeps what follows the last scope: "scenes::SceneMenu" gives "SceneMenu".
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void logCreationFailed(const std::string& className) {
  engine::log("%s: the layer could not be created", className.c_str());
}

}  // namespace scenes::detail
