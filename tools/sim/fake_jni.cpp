/*
 * Fills a JNI function table with four string functions, so native code that calls through its
 * JNIEnv pointer lands in static functions here. The environment also carries a pointer to its
 * owner, which is how newStringUTF, called without an object, reaches the deque that keeps the
 * strings.
 */
#include "tools/sim/fake_jni.h"

namespace sim {

FakeJni::FakeJni() {
  table_.NewStringUTF = &FakeJni::newStringUTF;
  table_.GetStringUTFLength = &FakeJni::getStringUTFLength;
  table_.GetStringUTFChars = &FakeJni::getStringUTFChars;
  table_.ReleaseStringUTFChars = &FakeJni::releaseStringUTFChars;
  env_.functions = &table_;
  env_.owner = this;
}

jstring FakeJni::newString(const std::string& text) {
  strings_.emplace_back();
  strings_.back().utf = text;
  return &strings_.back();
}

const std::string& FakeJni::text(jstring s) { return static_cast<String*>(s)->utf; }

jstring JNICALL FakeJni::newStringUTF(JNIEnv* env, const char* utf) {
  return static_cast<Env*>(env)->owner->newString(utf != nullptr ? utf : "");
}

jsize JNICALL FakeJni::getStringUTFLength(JNIEnv* /*env*/, jstring str) {
  return static_cast<jsize>(text(str).size());
}

const char* JNICALL FakeJni::getStringUTFChars(JNIEnv* /*env*/, jstring str, jboolean* isCopy) {
  // The characters are the stored string's own, not a copy, which leaves release with nothing to
  // free.
  if (isCopy != nullptr) *isCopy = JNI_FALSE;
  return text(str).c_str();
}

void JNICALL FakeJni::releaseStringUTFChars(JNIEnv* /*env*/, jstring /*str*/,
                                            const char* /*chars*/) {}

}  // namespace sim
