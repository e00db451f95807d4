// The first scene of every launch: the studio screen with its jingle for 4 s, then the title
// screen (title grows in, mascot drops in, the bar fills while a star sound plays, a star pops up
// with a burst of flowers), then a 1 s fade into the main menu, 10 s after creation. Touches and
// keys change nothing.
#pragma once

#include "engine/io/texture.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/progress_bar.h"
#include "engine/nodes/sprite.h"

class SceneSplash : public engine::Layer {
 public:
  static engine::ScenePtr scene();

  ~SceneSplash() override;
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
  // Plays the star sound as the bar starts filling.
  void sStar();

 private:
  engine::Sprite* studio_ = nullptr;
  engine::Sprite* title_ = nullptr;
  engine::Sprite* mascot_ = nullptr;
  engine::ProgressBar* barFill_ = nullptr;
  engine::Sprite* star_ = nullptr;
  engine::TexturePtr starTexture_;
  bool frozen_ = false;
};
