// The test's own native methods of nolu.test.NativePeer: the application on the headless backend,
// and the calls into the bridge that the Java side sees. Not part of the product. It reaches the
// system only through what libnolu.so exports, as any host does.
#include <jni.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bridge/creative_wrapper_calls.h"
#include "engine/headless/host.h"
#include "engine/scene/director.h"
#include "test_files.h"

// Declared by hand with C linkage so that the name matches the symbol exported by the library.
extern "C" void engine_app_init();

namespace {

// Members are destroyed in reverse order, so the host goes before the two directories it was
// given.
struct Peer {
  test_support::TempDir assets{"nolu-java-assets"};
  test_support::TempDir data{"nolu-java-data"};
  std::unique_ptr<engine::headless::Host> host;
};
// One application for the whole process. advance and trace use it unchecked, so they are valid
// only after start has returned true and before stop.
std::unique_ptr<Peer> peer;

}  // namespace

extern "C" {

// The pictures and the sound are written before the launch, so the scenes find them. The first
// that cannot be written ends the start with JNI_FALSE and leaves host null.
JNIEXPORT jboolean JNICALL Java_nolu_test_NativePeer_start(JNIEnv*, jclass) {
  peer = std::make_unique<Peer>();
  for (const char* picture : {"gfx/SplashQueltoworks.jpg", "gfx/SplashBackground.jpg",
                              "gfx/LogoQuelto.png", "gfx/SplashTitle.png", "gfx/SplashNolu.png",
                              "gfx/SplashBar.png", "gfx/SplashBarFull.png", "gfx/SplashStar.png"}) {
    if (!test_support::writePicture(peer->assets.path(), picture)) return JNI_FALSE;
  }
  if (!test_support::writeSound(peer->assets.path(), "sfx/queltoworks.ogg", 3)) return JNI_FALSE;
  engine::headless::Options options;
  options.assets = {peer->assets.path()};
  options.dataDir = peer->data.path();
  peer->host = std::make_unique<engine::headless::Host>(options);
  return peer->host->launch([] { engine_app_init(); }) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_nolu_test_NativePeer_advance(JNIEnv*, jclass, jdouble seconds) {
  peer->host->advance(seconds);
}

JNIEXPORT jboolean JNICALL Java_nolu_test_NativePeer_frameLoopRunning(JNIEnv*, jclass) {
  // Asks the Director's single instance, so this reads nothing from peer.
  return engine::Director::instance().isAnimating() ? JNI_TRUE : JNI_FALSE;
}

// Returns the host's events as JSON, one to a line.
JNIEXPORT jstring JNICALL Java_nolu_test_NativePeer_trace(JNIEnv* env, jclass) {
  std::string lines;
  for (const auto& event : peer->host->events()) lines += event.dump() + "\n";
  return env->NewStringUTF(lines.c_str());
}

JNIEXPORT void JNICALL Java_nolu_test_NativePeer_showRate(JNIEnv*, jclass) { showRate(); }

JNIEXPORT void JNICALL Java_nolu_test_NativePeer_showMore(JNIEnv*, jclass) { showMore(); }

JNIEXPORT void JNICALL Java_nolu_test_NativePeer_showMail(JNIEnv*, jclass) { showMail(); }

// Destroys the host and then the directories; without a peer it does nothing, and start may be
// called again.
JNIEXPORT void JNICALL Java_nolu_test_NativePeer_stop(JNIEnv*, jclass) { peer.reset(); }
}
