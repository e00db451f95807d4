// The parents' options, behind the settings page: music, the read-to-me voice, the story's
// language, word-by-word marking, relaxed play and the way to the progress record, each a big
// row that switches or opens. The close button or the back key returns to the settings page.
#pragma once

#include <vector>

#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"

class SceneOptions : public engine::Layer {
 public:
  static engine::ScenePtr scene();

  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

  void playOpening();
  void afterOpening();
  void ButtonCloseCallback(engine::Node* sender);
  void ButtonProgressCallback(engine::Node* sender);
  void playClosing();
  void afterClosing();

  // What the rows of the music and the language do when they are switched.
  static void switchMusic(bool on);
  static void switchLanguage(bool english);

 private:
  enum class Target { Settings, Progress };

  bool frozen_ = true;
  Target target_ = Target::Settings;
  engine::Menu* menu_ = nullptr;
  engine::ImageButton* closeButton_ = nullptr;
  std::vector<engine::Node*> rows_;
};
