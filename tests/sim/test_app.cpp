/*
 * Runs a chosen scene as the simulator tests' application and turns the input that reaches it into
 * trace events. Two function-local statics hold the state between calls: the scene factory and the
 * application delegate. A test has to store its factory before the launch, because the launch
 * callback reads it once, when it picks the scene to run. The layer registers its touch, key and
 * frame callbacks while it is initialised, and every one of them reports through probe().
 */
#include "test_app.h"

#include <memory>

#include "engine/audio/audio_player.h"
#include "engine/base/trace.h"
#include "engine/platform/platform.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

namespace simtest {

namespace {

SceneFactory& sceneFactory() {
  static SceneFactory factory;
  return factory;
}

class TestApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override {
    engine::Director& director = engine::Director::instance();
    // A view left by an earlier launch is kept, so the delegate can be replaced without a second
    // window being created.
    if (director.view() == nullptr) director.setView(engine::platform().createView("Test"));
    director.setAnimationInterval(1.0 / 60);
    engine::View* view = director.view();
    view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::FixedHeight);
    // The size is read back after FixedHeight has set the width from the screen's shape: 16:9
    // gives about 1365 and switches to ShowAll, while 4:3 gives 1024 and stays.
    if (director.winSize().width > 1024) {
      view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ShowAll);
    }
    // An empty std::function tests false; calling it would throw, hence the fallback scene.
    director.runWithScene(sceneFactory() ? sceneFactory()() : engine::Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override {
    engine::Director::instance().stopAnimation();
    engine::AudioPlayer::pauseAll();
  }
  void applicationWillEnterForeground() override {
    engine::Director::instance().startAnimation();
    engine::AudioPlayer::resumeAll();
  }
};

std::unique_ptr<TestApp>& delegate() {
  static std::unique_ptr<TestApp> app;
  return app;
}

nlohmann::json point(const engine::Touch* t) { return {t->location.x, t->location.y}; }

}  // namespace

void setTestScene(SceneFactory factory) { sceneFactory() = std::move(factory); }

void startTestApp() {
  // Destroys the old delegate first. The assignment alone would build the new one while the old
  // one still existed.
  delegate().reset();
  delegate() = std::make_unique<TestApp>();
}

void stopTestApp() { delegate().reset(); }

void probe(const std::string& what, nlohmann::json fields) {
  // Set after the caller's fields, so a "what" among them is overwritten.
  fields["what"] = what;
  engine::trace::emit("probe", std::move(fields));
}

std::shared_ptr<ProbeLayer> ProbeLayer::create() {
  auto layer = std::make_shared<ProbeLayer>();
  layer->init();
  return layer;
}

bool ProbeLayer::init() {
  if (!Layer::init()) return false;
  auto touch = engine::TouchListener::create();
  touch->onTouchBegan = [](engine::Touch* t, engine::Event*) {
    probe("began", {{"at", point(t)}});
    return true;
  };
  touch->onTouchMoved = [](engine::Touch* t, engine::Event*) {
    probe("moved", {{"at", point(t)}});
  };
  touch->onTouchEnded = [](engine::Touch* t, engine::Event*) {
    probe("ended", {{"at", point(t)}});
  };
  touch->onTouchCancelled = [](engine::Touch* t, engine::Event*) {
    probe("cancelled", {{"at", point(t)}});
  };
  auto keys = engine::KeyboardListener::create();
  keys->onKeyPressed = [](engine::KeyCode k, engine::Event*) {
    probe("pressed", {{"key", engine::keyName(k)}});
  };
  keys->onKeyReleased = [](engine::KeyCode k, engine::Event*) {
    probe("released", {{"key", engine::keyName(k)}});
  };
  auto& dispatcher = engine::Director::instance().eventDispatcher();
  dispatcher.addListenerWithSceneGraphPriority(touch, this);
  dispatcher.addListenerWithSceneGraphPriority(keys, this);
  schedule([](float) { probe("frame"); }, 0, "probe-frame");
  return true;
}

engine::ScenePtr probeScene() {
  auto scene = engine::Scene::create();
  scene->addChild(ProbeLayer::create());
  return scene;
}

}  // namespace simtest
