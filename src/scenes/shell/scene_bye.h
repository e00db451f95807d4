// The last scene: the mascot pops up while a goodbye sound plays, and the application closes
// 2 s of running time after the scene opens. Nothing the user does changes that.
#pragma once

#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"

class SceneBye : public engine::Layer {
 public:
  static engine::ScenePtr scene();

  ~SceneBye() override;
  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void onKeyPressed(engine::KeyCode key, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  void playOpening();
  void afterOpening();
  void playClosing();
  void afterClosing();
  void exitApp();

 private:
  engine::Sprite* mascot_ = nullptr;
};
