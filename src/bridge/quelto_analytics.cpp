/*
 * Passes a screen name to the Java side as the one string argument.
 */
#include "bridge/quelto_analytics.h"

#include "bridge/java_names.h"
#include "engine/platform/java_bridge.h"

void QueltoAnalytics::logScreen(const std::string& name) {
  engine::jni::callStaticVoidMethod(java_names::kFirebaseWrapper, "logScreen",
                                    java_names::kOneString, {name});
}
