/*
 * Fills the hooks by looking up the application's functions by name among the libraries already
 * loaded in the process. A Java function that is not found stays null, and the screenshot hooks
 * are left empty.
 */
#include "tools/sim/exported_hooks.h"

#include <dlfcn.h>

#include "engine/base/log.h"

namespace sim {

namespace {

template <typename Fn>
Fn exported(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

AppHooks exportedHooks() {
  AppHooks hooks;
  if (auto init = exported<void (*)()>("engine_app_init")) {
    hooks.startup = init;
  } else {
    // Keeps startup callable, so a missing symbol shows up as a log line when the application is
    // started.
    hooks.startup = [] { engine::log("libnolu.so exports no engine_app_init"); };
  }
  hooks.java.onAppPaused = exported<void (*)(JNIEnv*, jclass)>(
      "Java_com_queltoworks_wrapper_CreativeWrapper_onAppPaused");
  hooks.java.onAppResumed = exported<void (*)(JNIEnv*, jclass)>(
      "Java_com_queltoworks_wrapper_CreativeWrapper_onAppResumed");
  hooks.java.onCopyFileToSDSuccess = exported<void (*)(JNIEnv*, jclass, jstring)>(
      "Java_com_queltoworks_wrapper_CreativeWrapper_onCopyFileToSDSuccess");
  return hooks;
}

}  // namespace sim
