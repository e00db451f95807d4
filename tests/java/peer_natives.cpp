// The test's own native methods of nolu.test.NativePeer: the application on the headless backend,
// and the bridge calls that the scenes make. Not part of the product.
#include <jni.h>

#include <memory>
#include <string>

#include "app/global_var.h"
#include "app_harness.h"
#include "bridge/quelto_analytics.h"
#include "engine/scene/director.h"
#include "test_files.h"

namespace {

struct Peer {
  test_support::TempDir assets{"nolu-java-assets"};
  std::unique_ptr<test_support::AppHarness> app;
};
std::unique_ptr<Peer> peer;

std::string text(JNIEnv* env, jstring value) {
  const char* chars = env->GetStringUTFChars(value, nullptr);
  std::string out = chars ? chars : "";
  if (chars) env->ReleaseStringUTFChars(value, chars);
  return out;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_nolu_test_NativePeer_start(JNIEnv*, jclass) {
  peer = std::make_unique<Peer>();
  for (const char* picture : {"gfx/SplashQueltoworks.jpg", "gfx/SplashBackground.jpg",
                              "gfx/LogoQuelto.png", "gfx/SplashTitle.png", "gfx/SplashNolu.png",
                              "gfx/SplashBar.png", "gfx/SplashBarFull.png", "gfx/SplashStar.png"}) {
    if (!test_support::writePicture(peer->assets.path(), picture)) return JNI_FALSE;
  }
  if (!test_support::writeSound(peer->assets.path(), "sfx/queltoworks.ogg", 3)) return JNI_FALSE;
  test_support::AppOptions options;
  options.assetsDir = peer->assets.path();
  peer->app = std::make_unique<test_support::AppHarness>(options);
  return peer->app->launch() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_nolu_test_NativePeer_advance(JNIEnv*, jclass, jdouble seconds) {
  peer->app->host().advance(seconds);
}

JNIEXPORT jboolean JNICALL Java_nolu_test_NativePeer_frameLoopRunning(JNIEnv*, jclass) {
  return engine::Director::instance().isAnimating() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_nolu_test_NativePeer_trace(JNIEnv* env, jclass) {
  std::string lines;
  for (const auto& event : peer->app->host().events()) lines += event.dump() + "\n";
  return env->NewStringUTF(lines.c_str());
}

JNIEXPORT void JNICALL Java_nolu_test_NativePeer_showRate(JNIEnv*, jclass) {
  GlobalVar::jniShowRate();
}

JNIEXPORT void JNICALL Java_nolu_test_NativePeer_showMore(JNIEnv*, jclass) {
  GlobalVar::jniShowMore();
}

JNIEXPORT void JNICALL Java_nolu_test_NativePeer_showMail(JNIEnv*, jclass) {
  GlobalVar::jniShowMail();
}

JNIEXPORT void JNICALL Java_nolu_test_NativePeer_logScreen(JNIEnv* env, jclass, jstring name) {
  QueltoAnalytics::logScreen(text(env, name));
}

JNIEXPORT void JNICALL Java_nolu_test_NativePeer_stop(JNIEnv*, jclass) { peer.reset(); }
}
