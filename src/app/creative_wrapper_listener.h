// Receiver of the notifications that the Java class com/queltoworks/wrapper/CreativeWrapper sends
// through the exported native functions (src/app/java_notifications.cpp). They touch the engine
// and the audio manager directly, so the Java side delivers them on the engine's main thread.
// Pausing or resuming twice is harmless.
#pragma once

#include <string>

class CreativeWrapperListener {
 public:
  // Stops the frame loop and pauses every tracked effect, and the music if any is playing.
  static void onAppPaused();
  // Restarts the frame loop and resumes the effects and the music, whatever the switches say.
  static void onAppResumed();
  // Shows the native message box with the path of the copied file.
  static void onCopyFileToSDSuccess(const std::string& path);
};
