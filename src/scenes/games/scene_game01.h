// Spot the differences: five picture pairs in a random order against a 90 s clock. A found
// difference earns 10 points, a touch that finds none costs 2 (never below 0).
#pragma once

#include <array>

#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/sprite.h"
#include "scenes/games/difference_areas.h"
#include "scenes/games/game_exit.h"

class SceneGame01 : public engine::Layer {
 public:
  static engine::ScenePtr scene();
  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  void playOpening();
  void randomize(int* values, int count);
  void swap(int& a, int& b);
  void startGame();
  void unfreeze();
  void sBenar();
  void sSalah();
  void addParticle(engine::Vec2 point);
  void endGame();
  void updateTimer(float dt);
  void defaultButtonCallback(engine::Node* sender);
  void afterClosing();

 private:
  engine::Sprite* pictureA(int pair) const { return picturesA_[pair - 1]; }
  engine::Sprite* pictureB(int pair) const { return picturesB_[pair - 1]; }

  engine::Label* timerLabel_ = nullptr;
  engine::Label* scoreLabel_ = nullptr;
  std::array<engine::Sprite*, games::kPairs> picturesA_{};
  std::array<engine::Sprite*, games::kPairs> picturesB_{};
  engine::Sprite* help_ = nullptr;
  std::array<engine::Sprite*, games::kDifferencesPerPair> markers_{};
  engine::ImageButton* homeButton_ = nullptr;
  std::array<engine::Rect, games::kDifferenceAreas> areas_{};

  bool frozen_ = true;
  // Relaxed play: no clock, rated by the misses.
  bool relaxed_ = false;
  int misses_ = 0;
  games::ExitReason exitReason_ = games::ExitReason::Menu;
  int timeLeft_ = 90;
  int score_ = 0;
  int pairsStarted_ = 0;
  int currentPair_ = 1;
  std::array<bool, games::kDifferencesPerPair> found_{};
  std::array<int, games::kPairs> pairOrder_{};
  games::GameExit exit_;
};
