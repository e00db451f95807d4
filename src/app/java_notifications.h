// The native methods that the Java class com.queltoworks.wrapper.CreativeWrapper declares, with
// their JNI names: the application was paused or resumed, a file was copied. Only
// onCopyFileToSDSuccess uses its environment (to read the path).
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
