// The native methods that the Java class com.queltoworks.wrapper.CreativeWrapper declares, with
// their JNI names: the application was paused or resumed, a file was copied. Hosts without a Java
// VM (the simulator) may call them with a null environment, except onCopyFileToSDSuccess, which
// needs one to read its string (CreativeWrapperListener takes a native string).
#pragma once

#include <jni.h>

extern "C" {
JNIEXPORT void JNICALL Java_com_queltoworks_wrapper_CreativeWrapper_onAppPaused(JNIEnv* env,
                                                                                jclass cls);
JNIEXPORT void JNICALL Java_com_queltoworks_wrapper_CreativeWrapper_onAppResumed(JNIEnv* env,
                                                                                 jclass cls);
JNIEXPORT void JNICALL Java_com_queltoworks_wrapper_CreativeWrapper_onCopyFileToSDSuccess(
    JNIEnv* env, jclass cls, jstring path);
}
