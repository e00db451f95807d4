// The end of the story: the "the end" panel with the moral, the mascot and the grandmother idling,
// and the closing tune. After 6.4 s it returns to the menu by itself in auto-play; otherwise the
// theme starts, the two figures speak in turn every 6.5 s, and the close button or the back key
// returns to the menu.
#pragma once

#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"

class SceneTamat : public engine::Layer {
 public:
  static engine::ScenePtr scene();

  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  void playOpening();
  void afterOpening();
  void playAnimLomi();
  void bLomiFinish();
  void playAnimNenek();
  void bNenekFinish();
  void closeScene();

 private:
  void makeNodes();
  // "sfx/touch", the close button's bounce, then `wait` more seconds before closeScene.
  void bounceClose(float wait);

  engine::Sprite* background_ = nullptr;
  engine::Sprite* mascot_ = nullptr;
  engine::Sprite* grandmother_ = nullptr;
  engine::Sprite* closeButton_ = nullptr;
  bool mascotReady_ = true;
  bool grandmotherReady_ = true;
  bool openingTuneOn_ = false;
  bool leaving_ = false;
};
