/*
 * Registers functions under the Java class and method names that the engine calls, so those calls
 * have an effect on the desktop. Three of them pass a fixed address to the application, and the
 * fourth adds a line to the analytics log. The application is looked up at the time of the call,
 * so registering before it exists is fine.
 */
#include "platform/desktop/host_methods.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/java_bridge.h"
#include "engine/scene/application.h"
#include "platform/desktop/analytics_log.h"

namespace desktop {

namespace {

constexpr const char* kCreativeWrapper = "com/queltoworks/wrapper/CreativeWrapper";
constexpr const char* kFirebaseWrapper = "com/queltoworks/library/FirebaseWrapper";

void openAddress(const std::string& url) {
  if (auto* app = engine::Application::instance()) {
    app->openURL(url);
  } else {
    engine::log("desktop: no application to open %s", url.c_str());
  }
}

}  // namespace

void registerHostMethods(const HostAddresses& addresses) {
  using engine::jni::Arg;
  engine::jni::registerHostMethod(
      kCreativeWrapper, "showRate",
      [url = addresses.ratePage](const std::vector<Arg>&) { openAddress(url); });
  engine::jni::registerHostMethod(
      kCreativeWrapper, "showMore",
      [url = addresses.morePage](const std::vector<Arg>&) { openAddress(url); });
  engine::jni::registerHostMethod(
      kCreativeWrapper, "showMail",
      [url = addresses.mailTo](const std::vector<Arg>&) { openAddress(url); });
  engine::jni::registerHostMethod(kFirebaseWrapper, "logScreen", [](const std::vector<Arg>& args) {
    // get_if gives null when the first argument is not a string, so a wrong type and an empty list
    // end in the same log line.
    const std::string* screen = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
    if (!screen) {
      engine::log("desktop: logScreen without a screen name");
      return;
    }
    appendScreenView(analyticsLogPath(), *screen, engine::clock::wallSeconds());
  });
}

}  // namespace desktop
