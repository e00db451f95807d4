// Checks a JNI method signature against the arguments of a call, so a wrong signature is
// reported instead of handing the Java VM values of the wrong kind.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/java_bridge.h"

namespace engine::jni {

// True when sig is "(<one type per arg>)V" with String, I, Z and F matching the args in order.
bool matchesVoidSignature(const std::string& sig, const std::vector<Arg>& args);

}  // namespace engine::jni
