// The Java side reports that the application was paused or resumed, or that a file was copied;
// on the main thread.
#include "app/java_notifications.h"

#include <string>

#include "app/creative_wrapper_listener.h"
#include "engine/base/log.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_queltoworks_wrapper_CreativeWrapper_onAppPaused(JNIEnv* /*env*/,
                                                                                jclass /*cls*/) {
  CreativeWrapperListener::onAppPaused();
}

JNIEXPORT void JNICALL Java_com_queltoworks_wrapper_CreativeWrapper_onAppResumed(JNIEnv* /*env*/,
                                                                                 jclass /*cls*/) {
  CreativeWrapperListener::onAppResumed();
}

JNIEXPORT void JNICALL Java_com_queltoworks_wrapper_CreativeWrapper_onCopyFileToSDSuccess(
    JNIEnv* env, jclass /*cls*/, jstring path) {
  if (!env || !path) {
    engine::log("onCopyFileToSDSuccess: no path");
    return;
  }
  const char* chars = env->GetStringUTFChars(path, nullptr);
  if (!chars) return;  // out of memory: the VM has an exception pending
  std::string copied(chars);
  env->ReleaseStringUTFChars(path, chars);
  CreativeWrapperListener::onCopyFileToSDSuccess(copied);
}
}
