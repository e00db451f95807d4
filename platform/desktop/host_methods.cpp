#include "platform/desktop/host_methods.h"

#include <cstdio>
#include <ctime>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/platform/java_bridge.h"
#include "engine/scene/application.h"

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

std::string analyticsLogPath() { return engine::files::writableDir() + "analytics.log"; }

bool appendScreenView(const std::string& logPath, const std::string& screen, int64_t unixSeconds) {
  // A screen name is one token on its line: a newline would forge a second entry.
  std::string name = screen;
  for (char& c : name) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  std::FILE* f = std::fopen(logPath.c_str(), "a");
  if (!f) {
    engine::log("desktop: cannot write the analytics log %s", logPath.c_str());
    return false;
  }
  const bool ok = std::fprintf(f, "%s %s\n", stamp, name.c_str()) > 0;
  return std::fclose(f) == 0 && ok;
}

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
    const std::string* screen = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
    if (!screen) {
      engine::log("desktop: logScreen without a screen name");
      return;
    }
    appendScreenView(analyticsLogPath(), *screen, engine::clock::wallSeconds());
  });
}

}  // namespace desktop
