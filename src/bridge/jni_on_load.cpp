// The Java VM loads the library: the engine's Java bridge then calls the Java side through it.
#include <jni.h>

#include "engine/platform/java_bridge.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  engine::jni::attachVM(vm);
  return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) {
  engine::jni::attachVM(nullptr);
}
