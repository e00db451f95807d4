// The host-bridge wrappers of GlobalVar, which the scenes call.
#include "app/build_settings.h"
#include "app/global_var.h"
#include "bridge/creative_wrapper_calls.h"
#include "engine/audio/audio_player.h"
#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

// Calls the exported C function of the bridge, not a member of this class.
void GlobalVar::jniShowRate() { showRate(); }

void GlobalVar::jniShowMore() { showMore(); }

void GlobalVar::jniShowMail() { showMail(); }

void GlobalVar::jniShowUrl(const std::string& url) {
  // The application object may not exist; the address is then only logged and nothing opens.
  if (auto* app = engine::Application::instance()) {
    app->openURL(url);
  } else {
    engine::log("jniShowUrl: no application to open %s", url.c_str());
  }
}

// Goes through jniShowUrl and so shares its handling of a missing application.
void GlobalVar::jniShowFB() { jniShowUrl(std::string(build_settings::kSocialPageUrl)); }

void GlobalVar::jniExitApp() {
  // The audio player is released first, before the director is asked to end.
  engine::AudioPlayer::end();
  engine::Director::instance().end();
}
