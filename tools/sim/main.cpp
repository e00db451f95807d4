// nolu-sim: the application of libnolu.so on the headless backend, driven by a script.
#include <dlfcn.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tools/sim/session.h"

#ifdef NOLU_SIM_SCREENSHOTS
#include "engine/sdl/screenshot.h"
#endif

namespace {

// The functions are looked up by their exported names, as the Java VM finds them.
template <typename Fn>
Fn exported(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
}

sim::AppHooks libnoluHooks() {
  sim::AppHooks hooks;
  if (auto init = exported<void (*)()>("engine_app_init")) {
    hooks.startup = init;
  } else {
    hooks.startup = [] { engine::log("libnolu.so exports no engine_app_init"); };
  }
  hooks.java.onAppPaused = exported<void (*)(JNIEnv*, jclass)>(
      "Java_com_queltoworks_wrapper_CreativeWrapper_onAppPaused");
  hooks.java.onAppResumed = exported<void (*)(JNIEnv*, jclass)>(
      "Java_com_queltoworks_wrapper_CreativeWrapper_onAppResumed");
  hooks.java.onCopyFileToSDSuccess = exported<void (*)(JNIEnv*, jclass, jstring)>(
      "Java_com_queltoworks_wrapper_CreativeWrapper_onCopyFileToSDSuccess");
#ifdef NOLU_SIM_SCREENSHOTS
  hooks.screenshot = [](const std::string& png, bool names) {
    return engine::sdl::writeScreenshot(png, names);
  };
#endif
  return hooks;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return sim::simMain(args, std::cin, std::cout, std::cerr, libnoluHooks());
}
