// The jigsaw puzzle: the child chooses 2, 4, 6, 9 or 16 pieces, then drags the shuffled pieces
// from the two trays onto the board. The share of pick-ups that ended in the right place rates
// the puzzle.
#pragma once

#include <array>
#include <string>

#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/sprite.h"
#include "scenes/games/game_exit.h"
#include "scenes/games/puzzle_levels.h"

class SceneGame02 : public engine::Layer {
 public:
  static engine::ScenePtr scene();
  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  void playOpening();
  void defaultButtonCallback(engine::Node* sender);
  void bButtonPlayFinish();
  void afterOpening();
  void reset();
  void acak();
  void setAwalSrc();
  void sAmbil();
  void sBenar();
  void sSalah();
  void cekSelesai();
  void sRing();
  void showParticle();
  void afterClosing();

 private:
  static constexpr int kFirstPieceTag = 212;
  const games::PuzzleLevel& currentLevel() const { return games::puzzleLevels()[level_ - 1]; }
  engine::Node* piece(int index) const { return getChildByTag(kFirstPieceTag + index); }
  void toggleChooser();
  void chooseCount(engine::MenuItem* button, int level);

  std::array<engine::Sprite*, games::kPuzzleLevels> outlines_{};
  engine::Sprite* board_ = nullptr;
  engine::Sprite* chooserPanel_ = nullptr;
  engine::Sprite* help_ = nullptr;
  engine::ImageButton* homeButton_ = nullptr;
  engine::ImageButton* chooserButton_ = nullptr;
  // Index level - 1: the buttons of 2, 4, 6, 9 and 16 pieces.
  std::array<engine::ImageButton*, games::kPuzzleLevels> countButtons_{};

  std::string sourceFolder_;
  std::array<int, games::kMaxPieces> slotOfPiece_{};
  // Dropped in its zone: on its way to its target or there, and no longer picked up.
  std::array<bool, games::kMaxPieces> placed_{};
  float trayScale_ = 0.4f;
  bool dragging_ = false;
  bool buttonsReady_ = true;
  int pieceCount_ = 2;
  int draggedPiece_ = 0;
  int picks_ = 0;
  int correctDrops_ = 0;
  games::ExitReason exitReason_ = games::ExitReason::Menu;
  int level_ = 1;
  int chooserOpen_ = 0;
  games::GameExit exit_;
};
