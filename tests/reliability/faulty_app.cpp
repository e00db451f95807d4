/*
 * Builds an application of one scene with three buttons that break it, crash it or end it. The
 * faults asked for are kept in one setting for the whole process, and the returned hooks start a
 * delegate that sets up the view and runs the scene. The layer reads that setting at each tap, so
 * the latest faultyApp call decides, even for a scene already running.
 */
#include "faulty_app.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/nodes/sprite.h"
#include "engine/platform/platform.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

namespace reliability_test {

namespace {

PlantedFaults& armed() {
  static PlantedFaults faults;
  return faults;
}

engine::Sprite* button(engine::Layer& layer, float x) {
  auto sprite = engine::Sprite::create();
  sprite->setContentSize({kButtonSize, kButtonSize});
  // Centred on its position, so the buttons span x from 50 to 150, 400 to 500 and 750 to 850, and
  // one tap can reach only one of them.
  sprite->setAnchorPoint({0.5f, 0.5f});
  sprite->setPosition(x, kButtonY);
  engine::Sprite* raw = sprite.get();
  // The layer shares ownership of its child, so the raw pointer stays good while the sprite
  // remains in the layer.
  layer.addChild(sprite);
  return raw;
}

class FaultyLayer : public engine::Layer {
 public:
  bool init() override {
    if (!Layer::init()) return false;
    geometry_ = button(*this, kGeometryButtonX);
    crash_ = button(*this, kCrashButtonX);
    end_ = button(*this, kEndButtonX);
    auto touch = engine::TouchListener::create();
    touch->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
      tapped(t->location);
      return true;
    };
    engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(touch, this);
    return true;
  }

 private:
  void tapped(engine::Vec2 p) {
    if (armed().badGeometry && engine::hits(geometry_, p)) {
      // Only x becomes NaN; one coordinate that is not finite is enough to break the invariant.
      geometry_->setPosition(std::numeric_limits<float>::quiet_NaN(), kButtonY);
    }
    if (armed().crash && engine::hits(crash_, p)) std::abort();
    if (engine::hits(end_, p)) engine::Director::instance().end();
  }
  engine::Sprite* geometry_ = nullptr;
  engine::Sprite* crash_ = nullptr;
  engine::Sprite* end_ = nullptr;
};

class FaultyDelegate : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override {
    engine::Director& director = engine::Director::instance();
    director.setView(engine::platform().createView("Faulty"));
    director.view()->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ShowAll);
    auto scene = engine::Scene::create();
    auto layer = std::make_shared<FaultyLayer>();
    layer->init();
    scene->addChild(layer);
    director.runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override { engine::Director::instance().stopAnimation(); }
  void applicationWillEnterForeground() override { engine::Director::instance().startAnimation(); }
};

void javaPaused(JNIEnv*, jclass) { engine::Director::instance().stopAnimation(); }
void javaResumed(JNIEnv*, jclass) { engine::Director::instance().startAnimation(); }
void javaCopied(JNIEnv*, jclass, jstring) {}

void startFaultyApp() {
  static std::unique_ptr<FaultyDelegate> delegate;
  // The static pointer keeps the delegate alive after startup returns. On a new launch the new
  // delegate is constructed before the old one is destroyed.
  delegate = std::make_unique<FaultyDelegate>();
}

}  // namespace

sim::AppHooks faultyApp(PlantedFaults faults) {
  armed() = faults;
  sim::AppHooks hooks;
  hooks.startup = startFaultyApp;
  hooks.java = {javaPaused, javaResumed, javaCopied};
  return hooks;
}

}  // namespace reliability_test
