// A minimal Java environment, enough for the exported native functions to run exactly as the
// Java side calls them: strings can be made, measured and read. Every other slot of the
// function table is null.
#pragma once

#include <jni.h>

#include <deque>
#include <string>

namespace sim {

class FakeJni {
 public:
  FakeJni();
  FakeJni(const FakeJni&) = delete;
  FakeJni& operator=(const FakeJni&) = delete;

  JNIEnv* env() { return &env_; }
  // The class the static native methods are called on.
  jclass cls() { return &class_; }
  // A Java string holding the text; lives as long as this environment.
  jstring newString(const std::string& text);
  // The text of a string made by this environment.
  static const std::string& text(jstring s);

 private:
  struct String : _jstring {
    std::string utf;
  };
  struct Env : JNIEnv_ {
    FakeJni* owner = nullptr;
  };
  static jstring JNICALL newStringUTF(JNIEnv* env, const char* utf);
  static jsize JNICALL getStringUTFLength(JNIEnv* env, jstring str);
  static const char* JNICALL getStringUTFChars(JNIEnv* env, jstring str, jboolean* isCopy);
  static void JNICALL releaseStringUTFChars(JNIEnv* env, jstring str, const char* chars);

  JNINativeInterface_ table_{};
  Env env_;
  _jclass class_;
  std::deque<String> strings_;  // stable addresses
};

}  // namespace sim
