// What the simulator needs from the application it runs: its start-up hook, the native
// functions its Java side calls, and (when the desktop backend is built in) a way to draw the
// current frame to a PNG. nolu-sim takes them from libnolu.so; tests give their own.
#pragma once

#include <jni.h>

#include <functional>
#include <string>

namespace sim {

struct JavaExports {
  void (*onAppPaused)(JNIEnv*, jclass) = nullptr;
  void (*onAppResumed)(JNIEnv*, jclass) = nullptr;
  void (*onCopyFileToSDSuccess)(JNIEnv*, jclass, jstring) = nullptr;
};

struct AppHooks {
  std::function<void()> startup;
  JavaExports java;
  // Null when this build cannot draw; false (with a log line) when the file was not written.
  // names: with the tester's overlay of node names and hit rectangles.
  std::function<bool(const std::string& pngPath, bool names)> screenshot;
  // When set, screenshot only starts writing the file, and this waits until it is whole (false,
  // with a log line, when it could not be written): the runner calls it before the next
  // screenshot and before the run ends.
  std::function<bool()> screenshotWritten;
};

}  // namespace sim
