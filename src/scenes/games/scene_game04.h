// The memory card game: five boards of 4 to 18 face-down cards, each shown once in a preview;
// the child turns two cards at a time and keeps the pairs. The elapsed time rates the run.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/sprite.h"
#include "scenes/games/game_exit.h"
#include "scenes/games/memory_boards.h"

class SceneGame04 : public engine::Layer {
 public:
  static engine::ScenePtr scene();
  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  void playOpening();
  void resetPlay();
  void randomGambar();
  bool isBeda(int i) const;
  void randomPosisi();
  void bukaSemua();
  void pasangGambarWithParam(engine::Node* card);
  void pasangGambar();
  void cekKartu();
  bool cekMenang() const;
  void sBenar();
  void sKartu();
  void hapusGambar1();
  void hapusGambar2();
  void bKartuFinish();
  void updateTimer(float dt);
  bool isTouches(const engine::Node* card, engine::Vec2 point) const;
  void defaultButtonCallback(engine::Node* sender);
  void afterClosing();

 private:
  static constexpr int kFirstCardTag = 212;
  engine::Node* card(int index) const;

  engine::Label* timerLabel_ = nullptr;
  engine::Label* scoreLabel_ = nullptr;
  engine::ImageButton* homeButton_ = nullptr;

  int elapsedSeconds_ = 0;
  int score_ = 0;
  int stage_ = 1;
  int currentCard_ = 0;
  int pictureCount_ = 0;
  int cardCount_ = 0;
  int firstCard_ = 0;
  int secondCard_ = 0;
  int cardsTurned_ = 0;
  float cardScale_ = 1;
  std::array<int, games::kMaxCards> cardState_{};
  std::array<int, games::kMaxCards> pictureAtCard_{};
  std::array<int, games::kCardPictures> pictureOrder_{};
  std::array<std::string, games::kCardPictures> pictureFiles_;
  bool touchEnabled_ = false;
  // Relaxed play: rated by the pairs that did not match rather than by the time.
  bool relaxed_ = false;
  int wrongPairs_ = 0;
  games::ExitReason exitReason_ = games::ExitReason::Menu;
  games::GameExit exit_;
};
