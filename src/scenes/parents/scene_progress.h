// The progress record on one page: pages per day over the last 60 days, stars per game, the
// time spent, and a button that clears the record once the parent has confirmed it. The close
// button or the back key returns to the options page (the back key first closes the question).
#pragma once

#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"

class SceneProgress : public engine::Layer {
 public:
  static engine::ScenePtr scene();

  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  void playOpening();
  void afterOpening();
  void ButtonCloseCallback(engine::Node* sender);
  void ButtonClearCallback(engine::Node* sender);
  void ButtonConfirmYesCallback(engine::Node* sender);
  void ButtonConfirmNoCallback(engine::Node* sender);
  void playClosing();
  void afterClosing();

 private:
  // The charts and words of the record as it stands, in place of the ones shown before.
  void showRecord();
  void showQuestion(bool shown);

  bool frozen_ = true;
  engine::Node* record_ = nullptr;
  engine::Menu* menu_ = nullptr;
  engine::ImageButton* closeButton_ = nullptr;
  engine::ImageButton* clearButton_ = nullptr;
  engine::Node* question_ = nullptr;
  engine::Menu* questionMenu_ = nullptr;
};
