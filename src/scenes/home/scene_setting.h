// The parents' screen behind the gate: links that leave the application through the host
// bridge (rate, more titles, mail, the social page, the sticker shop). The close button or any
// key returns to the main menu.
#pragma once

#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/sprite.h"

class SceneSetting : public engine::Layer {
 public:
  static engine::ScenePtr scene();

  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void onKeyPressed(engine::KeyCode key, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
  virtual void ButtonCloseCallback(engine::Node* sender);
  virtual void ButtonRateCallback(engine::Node* sender);
  virtual void ButtonMoreCallback(engine::Node* sender);
  virtual void ButtonMailCallback(engine::Node* sender);
  virtual void ButtonFacebookCallback(engine::Node* sender);
  virtual void ButtonGetStickerCallback(engine::Node* sender);

  void playOpening();
  void afterOpening();
  void unfreeze();
  void rate();
  void more();
  void mail();
  void fb();
  void getsticker();
  void playClosing();
  void afterClosing();
  // The parents' options page, from its button on the right of the dialog.
  void ButtonOptionsCallback(engine::Node* sender);

 private:
  void bounceThen(engine::Node* sender, void (SceneSetting::*link)());

  bool frozen_ = false;
  int target_ = 0;  // 0 the main menu, 1 the options page
  engine::Sprite* strip_ = nullptr;
  engine::ImageButton* closeButton_ = nullptr;
  engine::ImageButton* linkButtons_[4] = {};
  engine::ImageButton* stickerButton_ = nullptr;
  engine::ImageButton* optionsButton_ = nullptr;
};
