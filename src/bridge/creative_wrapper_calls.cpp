/*
 * Sends three exported calls to static Java methods through one helper.
 */
#include "bridge/creative_wrapper_calls.h"

#include "bridge/java_names.h"
#include "engine/platform/java_bridge.h"

namespace {

void callCreativeWrapper(const char* method) {
  // The signature is fixed to no arguments and no result, so a method of another shape cannot go
  // through this helper.
  engine::jni::callStaticVoidMethod(java_names::kCreativeWrapper, method, java_names::kNoArguments);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void showMore() { callCreativeWrapper("showMore"); }
__attribute__((visibility("default"))) void showRate() { callCreativeWrapper("showRate"); }
__attribute__((visibility("default"))) void showMail() { callCreativeWrapper("showMail"); }
}
