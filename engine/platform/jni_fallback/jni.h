// The Java Native Interface as far as this project uses it, for builds without a JDK (Debian ships
// jni.h only with its JDKs). The layout is the JNI's binary interface: each function table slot
// has its fixed number (jni_slots.h), and the slots not used here are padding. The build checks
// this layout, and the JDK's where there is one, against those numbers
// (tests/engine_io/jni_layout_*.cpp). Found through the include path, as <jni.h>, only when the
// configure finds no JDK.
#pragma once

#include <cstdarg>
#include <cstdint>

#define JNIEXPORT __attribute__((visibility("default")))
#define JNIIMPORT __attribute__((visibility("default")))
#define JNICALL

#define JNI_FALSE 0
#define JNI_TRUE 1
#define JNI_OK 0
#define JNI_ERR (-1)
#define JNI_EDETACHED (-2)
#define JNI_EVERSION (-3)
#define JNI_VERSION_1_6 0x00010006

// The JNI's own spellings (typedefs, underscored type names), kept as its header has them.
// NOLINTBEGIN(modernize-use-using, bugprone-reserved-identifier)
typedef int jint;
typedef long jlong;
typedef signed char jbyte;
typedef unsigned char jboolean;
typedef unsigned short jchar;
typedef short jshort;
typedef float jfloat;
typedef double jdouble;
typedef jint jsize;

class _jobject {};
class _jclass : public _jobject {};
class _jstring : public _jobject {};
class _jthrowable : public _jobject {};
typedef _jobject* jobject;
typedef _jclass* jclass;
typedef _jstring* jstring;
typedef _jthrowable* jthrowable;
struct _jmethodID;
typedef _jmethodID* jmethodID;

union jvalue {
  jboolean z;
  jbyte b;
  jchar c;
  jshort s;
  jint i;
  jlong j;
  jfloat f;
  jdouble d;
  jobject l;
};

struct JNIEnv_;
struct JavaVM_;
typedef JNIEnv_ JNIEnv;
typedef JavaVM_ JavaVM;
// NOLINTEND(modernize-use-using, bugprone-reserved-identifier)

struct JNINativeInterface_ {
  void* reserved0;
  void* reserved1;
  void* reserved2;
  void* reserved3;
  jint(JNICALL* GetVersion)(JNIEnv* env);
  void* unused5;
  jclass(JNICALL* FindClass)(JNIEnv* env, const char* name);
  void* unused7to14[8];
  jthrowable(JNICALL* ExceptionOccurred)(JNIEnv* env);
  void(JNICALL* ExceptionDescribe)(JNIEnv* env);
  void(JNICALL* ExceptionClear)(JNIEnv* env);
  void* unused18to22[5];
  void(JNICALL* DeleteLocalRef)(JNIEnv* env, jobject obj);
  void* unused24to112[89];
  jmethodID(JNICALL* GetStaticMethodID)(JNIEnv* env, jclass clazz, const char* name,
                                        const char* sig);
  void* unused114to142[29];
  void(JNICALL* CallStaticVoidMethodA)(JNIEnv* env, jclass cls, jmethodID methodID,
                                       const jvalue* args);
  void* unused144to166[23];
  jstring(JNICALL* NewStringUTF)(JNIEnv* env, const char* utf);
  jsize(JNICALL* GetStringUTFLength)(JNIEnv* env, jstring str);
  const char*(JNICALL* GetStringUTFChars)(JNIEnv* env, jstring str, jboolean* isCopy);
  void(JNICALL* ReleaseStringUTFChars)(JNIEnv* env, jstring str, const char* chars);
  void* unused171to227[57];
  jboolean(JNICALL* ExceptionCheck)(JNIEnv* env);
  void* unused229to233[5];
};

struct JNIEnv_ {
  const JNINativeInterface_* functions;
  jint GetVersion() { return functions->GetVersion(this); }
  jclass FindClass(const char* name) { return functions->FindClass(this, name); }
  jthrowable ExceptionOccurred() { return functions->ExceptionOccurred(this); }
  void ExceptionDescribe() { functions->ExceptionDescribe(this); }
  void ExceptionClear() { functions->ExceptionClear(this); }
  void DeleteLocalRef(jobject obj) { functions->DeleteLocalRef(this, obj); }
  jmethodID GetStaticMethodID(jclass clazz, const char* name, const char* sig) {
    return functions->GetStaticMethodID(this, clazz, name, sig);
  }
  void CallStaticVoidMethodA(jclass cls, jmethodID methodID, const jvalue* args) {
    functions->CallStaticVoidMethodA(this, cls, methodID, args);
  }
  jstring NewStringUTF(const char* utf) { return functions->NewStringUTF(this, utf); }
  jsize GetStringUTFLength(jstring str) { return functions->GetStringUTFLength(this, str); }
  const char* GetStringUTFChars(jstring str, jboolean* isCopy) {
    return functions->GetStringUTFChars(this, str, isCopy);
  }
  void ReleaseStringUTFChars(jstring str, const char* chars) {
    functions->ReleaseStringUTFChars(this, str, chars);
  }
  jboolean ExceptionCheck() { return functions->ExceptionCheck(this); }
};

struct JNIInvokeInterface_ {
  void* reserved0;
  void* reserved1;
  void* reserved2;
  jint(JNICALL* DestroyJavaVM)(JavaVM* vm);
  jint(JNICALL* AttachCurrentThread)(JavaVM* vm, void** penv, void* args);
  jint(JNICALL* DetachCurrentThread)(JavaVM* vm);
  jint(JNICALL* GetEnv)(JavaVM* vm, void** penv, jint version);
  void* unused7;
};

struct JavaVM_ {
  const JNIInvokeInterface_* functions;
  jint DestroyJavaVM() { return functions->DestroyJavaVM(this); }
  jint AttachCurrentThread(void** penv, void* args) {
    return functions->AttachCurrentThread(this, penv, args);
  }
  jint DetachCurrentThread() { return functions->DetachCurrentThread(this); }
  jint GetEnv(void** penv, jint version) { return functions->GetEnv(this, penv, version); }
};
