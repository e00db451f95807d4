// The result of a finished game: up to five gold stars one by one, the score or the verdict
// picture of the star count, and the play-again and menu buttons, which respond only once they
// have grown to full size. Reads the result that the game left in GlobalVar.
#pragma once

#include <array>

#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"

class SceneResult : public engine::Layer {
 public:
  static engine::ScenePtr scene();
  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  void playOpening();
  void afterClosing();
  void sStar();
  void sStarAll();
  void showFinal();

 private:
  // The sounds of the opening, preloaded with it and dropped when the scene closes.
  static constexpr std::array<const char*, 7> kOpeningSounds{
      "sfx/star",    "sfx/starall", "sfx/result1", "sfx/result2",
      "sfx/result3", "sfx/result4", "sfx/result5"};
  // Starts the press of a full-size button that leads to `next`; false when it is not one.
  bool pressButton(engine::Sprite* button, engine::Vec2 location, int next);

  int nextScene_ = 0;
  bool closed_ = false;
  std::array<engine::Sprite*, 4> gamePictures_{};
  std::array<engine::Sprite*, 5> goldStars_{};
  std::array<engine::Sprite*, 5> verdicts_{};
  engine::Sprite* playAgain_ = nullptr;
  engine::Sprite* menuButton_ = nullptr;
  engine::Label* scoreLabel_ = nullptr;
};
