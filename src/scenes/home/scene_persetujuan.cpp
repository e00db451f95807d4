// The parental gate.
#include "scenes/home/scene_persetujuan.h"

#include <cstdio>
#include <string>

#include "app/global_var.h"
#include "bridge/quelto_analytics.h"
#include "engine/actions/actions.h"
#include "scenes/common/scene_conventions.h"
#include "services/audio/quelto_audio.h"

using namespace engine;

// Draws a random question, collects up to three picks and opens the way to the settings when they
// match in order. A touch animates a button through pressThen, and the button's callback runs when
// the animation ends. Picks and undos change count_ and answer_, then call cek, which derives from
// them what is visible and whether more picks are allowed. Both exits set target_ and end in
// afterClosing.
NOLU_REGISTER_SCENE(ScenePersetujuan);

namespace {

std::string numbered(const char* format, int n) {
  char text[64];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

void touchSound() { QueltoAudio::playEffect("sfx/touch", false, false); }

// Shared by words and answer slots, so each picked object appears straight below the word it
// answers.
constexpr float kSlotX[] = {287, 512, 737};

}  // namespace

ScenePtr ScenePersetujuan::scene() { return scenes::makeScene<ScenePersetujuan>(); }

bool ScenePersetujuan::init() {
  if (!Layer::init()) return false;
  QueltoAnalytics::logScreen("ScenePersetujuan");

  // Only the first two words are kept different; the third may repeat either, as in 3, 5, 3. Such
  // a question can be answered because choose makes a used object ready again.
  for (int& word : question_) word = GlobalVar::getRandom(1, 5);
  while (question_[0] == question_[1]) question_[0] = GlobalVar::getRandom(1, 5);

  auto place = [this](const SpritePtr& sprite, const std::string& name, Vec2 position) {
    sprite->setName(name);
    sprite->setPosition(position);
    addChild(sprite, 0);
    return sprite.get();
  };
  place(scenes::sprite("BackgroundNotif.jpg"), "BackgroundNotif", Vec2(512, 384));
  place(scenes::sprite("PanelDialog.png"), "PanelDialog", Vec2(512, 384));
  place(scenes::sprite("PersetujuanPanelGambar.png"), "PersetujuanPanelGambar", Vec2(512, 405));
  title_ = place(scenes::sprite("PersetujuanTitle.png"), "PersetujuanTitle", Vec2(512, 795));
  for (int i = 0; i < 3; ++i) {
    // Starts as an empty sprite; choose loads the picked object's picture into it.
    slots_[i] = place(Sprite::create(), numbered("GateAnswer%d", i + 1), Vec2(kSlotX[i], 405));
    auto word = Sprite::create(numbered("gfx/PersetujuanTeks%d.png", question_[i]));
    words_[i] =
        place(word ? word : Sprite::create(), numbered("GateWord%d", i + 1), Vec2(kSlotX[i], 550));
    words_[i]->setScale(0);
  }
  closeButton_ = place(scenes::sprite("ButtonClose.png"), "ButtonClose", Vec2(970, 714));
  undoButton_ =
      place(scenes::sprite("PersetujuanButtonUndo.png"), "PersetujuanButtonUndo", Vec2(870, 405));
  openButton_ =
      place(scenes::sprite("PersetujuanButtonBuka.png"), "PersetujuanButtonBuka", Vec2(512, 225));
  // Both begin hidden and at scale 0; cek sets visibility and scale together when they are needed.
  for (Sprite* hidden : {undoButton_, openButton_}) {
    hidden->setVisible(false);
    hidden->setScale(0);
  }
  for (int k = 0; k < 5; ++k) {
    objects_[k] = place(scenes::sprite(numbered("PersetujuanPilihan%d.png", k + 1)),
                        numbered("PersetujuanPilihan%d", k + 1), Vec2(232 + 140 * k, 235));
  }

  // frozen_ is passed by address, so the listener can follow later changes to it. onTouchBegan
  // does not test the flag itself.
  scenes::listenToTouches(this, &frozen_);
  scenes::listenToKeys(this, scenes::KeyEvents::ReleasedOnly);
  playOpening();
  return true;
}

void ScenePersetujuan::playOpening() {
  QueltoAudio::playMainTheme();
  frozen_ = true;
  auto growAfter = [](Sprite* node, float delay) {
    node->setScale(0);
    node->runAction(Sequence::create(
        {DelayTime::create(delay), EaseBackOut::create(ScaleTo::create(0.5f, 1))}));
  };
  for (int k = 0; k < 5; ++k) growAfter(objects_[k], 0.5f + 0.1f * k);
  growAfter(closeButton_, 1.0f);
  // The last word starts at 1.6 seconds and is full size at 2.1, well after frozen_ is cleared at
  // 0.7.
  for (int i = 0; i < 3; ++i) growAfter(words_[i], 1.2f + 0.2f * i);
  title_->runAction(Sequence::create(
      {DelayTime::create(0.5f), EaseBounceOut::create(MoveBy::create(1, Vec2(0, -140)))}));
  runAction(scenes::waitThen(0.7f, [this] { afterOpening(); }));
}

void ScenePersetujuan::afterOpening() { frozen_ = false; }

void ScenePersetujuan::unfreeze() { frozen_ = false; }

// Runs four steps of 0.1 seconds on the button, then calls the given function, so a press takes
// effect after 0.4 seconds. The undo button has its own steps, which end at 0.8, the resting scale
// cek gives it; the others end at 1.
void ScenePersetujuan::pressThen(Sprite* button, bool undoSteps, std::function<void()> then) {
  const float steps[2][4] = {{1.1f, 0.9f, 1.1f, 1.0f}, {0.9f, 0.7f, 0.9f, 0.8f}};
  const float* scale = steps[undoSteps ? 1 : 0];
  button->runAction(
      Sequence::create({ScaleTo::create(0.1f, scale[0]), ScaleTo::create(0.1f, scale[1]),
                        ScaleTo::create(0.1f, scale[2]), ScaleTo::create(0.1f, scale[3]),
                        CallFunc::create(std::move(then))}));
}

bool ScenePersetujuan::onTouchBegan(Touch* touch, Event*) {
  Vec2 location = touch->getLocation();
  if (choicesEnabled_) {
    using Callback = void (ScenePersetujuan::*)();
    static constexpr Callback kChoose[] = {
        &ScenePersetujuan::ButtonChooseACallback, &ScenePersetujuan::ButtonChooseBCallback,
        &ScenePersetujuan::ButtonChooseCCallback, &ScenePersetujuan::ButtonChooseDCallback,
        &ScenePersetujuan::ButtonChooseECallback};
    for (int k = 0; k < 5; ++k) {
      if (!objectReady_[k] || !hits(objects_[k], location)) continue;
      // Both flags are cleared for the length of the press, so no second object can be picked
      // before this one is recorded. choose sets them again.
      objectReady_[k] = false;
      choicesEnabled_ = false;
      Callback callback = kChoose[k];
      pressThen(objects_[k], false, [this, callback] { (this->*callback)(); });
      break;
    }
  }
  if (hits(closeButton_, location)) {
    // Not cleared on this path, since the callback leaves the scene; undo calls unfreeze once its
    // step is done.
    frozen_ = true;
    pressThen(closeButton_, false, [this] { ButtonCloseCallback(); });
  } else if (hits(undoButton_, location)) {
    frozen_ = true;
    pressThen(undoButton_, true, [this] {
      ButtonUndoCallback();
      unfreeze();
    });
  } else if (hits(openButton_, location)) {
    frozen_ = true;
    pressThen(openButton_, false, [this] {
      ButtonOpenCallback();
      unfreeze();
    });
  }
  return true;
}

void ScenePersetujuan::onTouchMoved(Touch*, Event*) {}
void ScenePersetujuan::onTouchEnded(Touch*, Event*) {}

void ScenePersetujuan::ButtonChooseACallback() { choose(1); }
void ScenePersetujuan::ButtonChooseBCallback() { choose(2); }
void ScenePersetujuan::ButtonChooseCCallback() { choose(3); }
void ScenePersetujuan::ButtonChooseDCallback() { choose(4); }
void ScenePersetujuan::ButtonChooseECallback() { choose(5); }

// Takes the object number, 1 to 5, which is the button's index plus one. With three answers
// already given, the pick is dropped.
void ScenePersetujuan::choose(int object) {
  touchSound();
  // Set before cek, which turns it off again when this pick was the third.
  choicesEnabled_ = true;
  if (count_ < 3) {
    Sprite* slot = slots_[count_];
    slot->setVisible(true);
    slot->initWithFile(numbered("gfx/PersetujuanObject%d.png", object));
    answer_[count_] = object;
    ++count_;
  }
  cek();
  objectReady_[object - 1] = true;
}

void ScenePersetujuan::ButtonUndoCallback() {
  touchSound();
  if (count_ > 0) {
    --count_;
    slots_[count_]->setVisible(false);
    // -1 equals no object number, so an unfinished answer such as 3, 5, -1 can never match the
    // question.
    answer_[count_] = -1;
  }
  if (count_ == 0) {
    undoButton_->setVisible(false);
    undoButton_->setScale(0);
  }
  cek();
}

// Brings the buttons in line with count_ and answer_, so it must run after each change to them.
// After three wrong picks the objects stay visible but choosing is off, and undo is the way on.
// With no answers choicesEnabled_ is left alone, as one answer already allowed choosing.
void ScenePersetujuan::cek() {
  if (count_ == 0) {
    undoButton_->setVisible(false);
  } else {
    undoButton_->setVisible(true);
    undoButton_->setScale(0.8f);
    choicesEnabled_ = count_ < 3;
  }
  bool right = answer_ == question_;
  openButton_->setVisible(right);
  openButton_->setScale(right ? 1 : 0);
  // The open button at (512, 225) lies over the third object at (512, 235), so the objects shrink
  // away when it appears and return after an undo.
  for (Sprite* object : objects_) object->setScale(right ? 0 : 1);
}

void ScenePersetujuan::ButtonOpenCallback() {
  target_ = 1;
  playClosing();
  // Must come after playClosing, which calls afterClosing directly; stopAllEffects in there would
  // cut the sound off.
  touchSound();
}

void ScenePersetujuan::ButtonCloseCallback() {
  target_ = 0;
  playClosing();
  touchSound();
}

void ScenePersetujuan::playClosing() {
  frozen_ = true;
  afterClosing();
}

void ScenePersetujuan::afterClosing() {
  stopAllActions();
  QueltoAudio::stopAllEffects();
  // Only target 1 reaches the settings; other values lead to the menu.
  scenes::replaceScene(target_ == 1 ? "SceneSetting" : "SceneMenu", TransitionKind::Fade, 0.5f);
}

void ScenePersetujuan::onKeyPressed(KeyCode, Event*) {}

// Any key counts, not just Back. The close button's animation runs first, so leaving takes the
// same 0.4 seconds as a tap.
void ScenePersetujuan::onKeyReleased(KeyCode, Event*) {
  if (frozen_) return;
  pressThen(closeButton_, false, [this] { ButtonCloseCallback(); });
}
