// The parental gate: three word pictures name three of five objects; the adult taps the
// matching object buttons in order. A right answer shows the open button, which leads to the
// settings; the close button or any key release goes back to the main menu.
#pragma once

#include <array>

#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"

class ScenePersetujuan : public engine::Layer {
 public:
  static engine::ScenePtr scene();

  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void onKeyPressed(engine::KeyCode key, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  void playOpening();
  void afterOpening();
  void unfreeze();
  void ButtonChooseACallback();
  void ButtonChooseBCallback();
  void ButtonChooseCCallback();
  void ButtonChooseDCallback();
  void ButtonChooseECallback();
  void ButtonUndoCallback();
  void cek();
  void ButtonOpenCallback();
  void ButtonCloseCallback();
  void playClosing();
  void afterClosing();

  // The object number each word names, 1..5.
  const std::array<int, 3>& question() const { return question_; }

 private:
  void choose(int object);
  void pressThen(engine::Sprite* button, bool undoSteps, std::function<void()> then);

  bool frozen_ = true;
  int target_ = 0;
  std::array<int, 3> question_{};
  std::array<int, 3> answer_{-1, -1, -1};
  int count_ = 0;
  bool choicesEnabled_ = true;
  std::array<bool, 5> objectReady_{true, true, true, true, true};

  engine::Sprite* title_ = nullptr;
  std::array<engine::Sprite*, 3> slots_{};
  std::array<engine::Sprite*, 3> words_{};
  engine::Sprite* closeButton_ = nullptr;
  engine::Sprite* undoButton_ = nullptr;
  engine::Sprite* openButton_ = nullptr;
  std::array<engine::Sprite*, 5> objects_{};
};
