// The home screen: title, hero and the buttons to read, play, switch the music, enter the
// parents' area and see more stories; three panels (game chooser, page chooser, exit dialog)
// drop over it. The buttons are pictures the scene hit-tests itself, except the music switch,
// which is a toggle button in a menu of its own.
#pragma once

#include <array>
#include <memory>

#include "engine/actions/action.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/sprite.h"

class SceneMenu : public engine::Layer {
 public:
  static engine::ScenePtr scene();

  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
  virtual void ButtonMusikCallback(engine::Node* sender);

  void playOpening();
  void afterOpening();
  // The menu is left through afterClosing, showExit and the more-stories and parents' buttons.
  void playClosing() {}
  void afterClosing();

  void aniTitle();
  void bTitleEnd();
  void playAnimCharaA();
  void bCharaAFinish();
  void gantiIcon(float dt);
  void showForParents();

  void changeStory(int index);
  void changeBtnAktif(int panel);
  void showRate();
  void showExit();
  void playStory();
  void playGames();

 private:
  enum Panel { kHome = 1, kGames = 2, kPages = 3, kExit = 4 };

  void buildHomePanel();
  void buildGameChooser();
  void buildPageChooser();
  void buildExitDialog();
  void cancelPendingTitleEnd();
  void touchBeganOnHome(engine::Vec2 location);
  void touchBeganOnGames(engine::Vec2 location);
  void touchBeganOnPages(engine::Vec2 location);
  void touchBeganOnExit(engine::Vec2 location);
  void touchEndedOnHome(engine::Vec2 location);
  void touchEndedOnGames(engine::Vec2 location);
  void touchEndedOnPages(engine::Vec2 location);
  void touchEndedOnExit(engine::Vec2 location);
  void openGameChooser();
  void openPageChooser();
  void openExitDialog();
  void closePanel(engine::Node* root);
  void chooseReadingMode(bool autoPlay);
  // The menu is left once: two taps in one frame on a game or a mode button start two waits, and
  // a second leaving would build a second scene or stop the sounds the new one has started.
  // False when it has already left.
  bool startLeaving();

  // State.
  int activePanel_ = kHome;
  bool frozen_ = true;
  bool pressed_ = false;
  bool titleReady_ = true;
  bool heroReady_ = true;
  int burstPlacement_ = 1;
  engine::Vec2 lastTouch_;
  engine::ActionPtr pendingTitleEnd_;
  int iconIndex_ = 0;
  int selectedPage_ = 0;
  int selectedGame_ = 0;
  int nextTarget_ = 0;
  bool left_ = false;

  // Home panel.
  engine::Sprite* background_ = nullptr;
  engine::Sprite* hero_ = nullptr;
  engine::Sprite* title_ = nullptr;
  engine::Sprite* playButton_ = nullptr;
  engine::Sprite* storyButton_ = nullptr;
  engine::Sprite* moreIcon_ = nullptr;
  engine::Sprite* moreButton_ = nullptr;
  engine::ToggleButton* musicSwitch_ = nullptr;
  engine::Sprite* parentsButton_ = nullptr;

  // Game chooser.
  engine::Sprite* gameRoot_ = nullptr;
  engine::Sprite* gameTitle_ = nullptr;
  std::array<engine::Sprite*, 4> gameButtons_{};
  engine::Sprite* gameClose_ = nullptr;

  // Page chooser.
  engine::Sprite* pageRoot_ = nullptr;
  engine::Sprite* pageTitle_ = nullptr;
  engine::Sprite* pageClose_ = nullptr;
  engine::Sprite* glowA_ = nullptr;
  engine::Sprite* glowB_ = nullptr;
  engine::Sprite* autoPlayButton_ = nullptr;
  engine::Sprite* readSelfButton_ = nullptr;
  std::array<engine::Sprite*, 12> previews_{};

  // Exit dialog.
  engine::Sprite* exitRoot_ = nullptr;
  engine::Sprite* exitStrip_ = nullptr;
  engine::Sprite* exitClose_ = nullptr;
  engine::Sprite* reviewButton_ = nullptr;
  engine::Sprite* exitButton_ = nullptr;
};
