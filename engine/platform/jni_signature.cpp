/*
 * Matches a signature by consuming it from the left, one type per argument.
 */
#include "engine/platform/jni_signature.h"

#include <string_view>

namespace engine::jni {
namespace {

std::string_view typeOf(const Arg& arg) {
  // The case numbers follow the order of the alternatives in Arg and must change with it.
  switch (arg.index()) {
    case 0:
      return "Ljava/lang/String;";
    case 1:
      return "I";
    case 2:
      return "Z";
    default:
      return "F";
  }
}

}  // namespace

bool matchesVoidSignature(const std::string& sig, const std::vector<Arg>& args) {
  std::string_view rest(sig);
  if (!rest.starts_with('(')) return false;
  rest.remove_prefix(1);
  for (const Arg& arg : args) {
    std::string_view type = typeOf(arg);
    if (!rest.starts_with(type)) return false;
    rest.remove_prefix(type.size());
  }
  // For "(IZ)V", an int and a bool leave ")V"; an int alone leaves "Z)V" and fails.
  return rest == ")V";
}

}  // namespace engine::jni
