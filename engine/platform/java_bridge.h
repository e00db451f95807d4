// Calls of static Java methods by class, method and signature. With a Java VM attached the call
// goes through JNI; without one, to a handler the host registered for that class and method.
// A missing class or method logs one line and does nothing. Every call is traced ("java").
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine::jni {

using Arg = std::variant<std::string, int, bool, float>;
using HostMethod = std::function<void(const std::vector<Arg>& args)>;

// vm is a JavaVM*; null detaches.
void attachVM(void* vm);
void* attachedVM();
void registerHostMethod(const std::string& cls, const std::string& method, HostMethod fn);
void clearHostMethods();

// Only void methods are needed; sig is in JNI notation, e.g. "(Ljava/lang/String;)V".
void callStaticVoidMethod(const std::string& cls, const std::string& method, const std::string& sig,
                          const std::vector<Arg>& args = {});

}  // namespace engine::jni
