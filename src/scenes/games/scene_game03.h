// The catching game: five hens lay eggs at random, faster as the 60 s run out; the child moves
// the basket with two held buttons. A caught egg earns 10 points, a broken one costs 2.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "scenes/games/game_exit.h"

class SceneGame03 : public engine::Layer {
 public:
  static engine::ScenePtr scene();
  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  void playOpening();
  void resetApel();
  void sApelJatuh();
  void jadiinPecah(engine::Node* egg);
  void sApelPecah();
  void cekKenaApel();
  void sApelTangkap();
  void cekKiri();
  void cekKanan();
  void cekWaktu(float dt);
  void sRing();
  void sTouch();
  void defaultButtonCallback(engine::Node* sender);
  void afterClosing();

 private:
  static constexpr int kEggTagBase = 212;
  static constexpr int kHens = 5;
  static constexpr int kMoveLeftTag = 1;
  static constexpr int kMoveRightTag = 2;
  // Holds a move button: the basket steps 40 points every 0.1 s while it is held.
  void holdButton(engine::Sprite* button, bool& held, int actionTag, float step);
  void releaseButton(engine::Sprite* button, bool& held, int actionTag);
  // The +10 or -2 that rises and fades where an egg was caught or broke.
  void popUp(const std::string& picture, engine::Vec2 from);
  void showScore();

  engine::SpriteFramePtr henFrameA_, henFrameB_;
  std::array<engine::Sprite*, kHens> hens_{};
  engine::Sprite* basket_ = nullptr;
  engine::Sprite* eggInBasket_ = nullptr;
  engine::Sprite* leftButton_ = nullptr;
  engine::Sprite* rightButton_ = nullptr;
  engine::Label* timerLabel_ = nullptr;
  engine::Label* scoreLabel_ = nullptr;
  engine::ImageButton* homeButton_ = nullptr;

  int timeLeft_ = 60;
  int score_ = 0;
  int eggsLaid_ = 0;
  int eggsCaught_ = 0;
  bool leftHeld_ = false;
  bool rightHeld_ = false;
  // Relaxed play: a broken egg costs nothing.
  bool relaxed_ = false;
  games::ExitReason exitReason_ = games::ExitReason::Menu;
  games::GameExit exit_;
};
