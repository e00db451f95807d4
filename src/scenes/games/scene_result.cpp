#include "scenes/games/scene_result.h"

#include <string>

#include "app/global_var.h"
#include "bridge/quelto_analytics.h"
#include "engine/actions/actions.h"
#include "scenes/common/scene_conventions.h"
#include "services/audio/quelto_audio.h"

using engine::Vec2;

NOLU_REGISTER_SCENE(SceneResult);

namespace {

constexpr std::array<const char*, 5> kGameScenes{"SceneMenu", "SceneGame01", "SceneGame02",
                                                 "SceneGame03", "SceneGame04"};

// Named after the picture, with a number where several share one.
engine::Sprite* addPicture(engine::Node* parent, const std::string& file, Vec2 pos, float scale = 1,
                           int number = 0) {
  auto sprite = scenes::sprite(file);
  sprite->setName(scenes::pictureName(file) + (number > 0 ? std::to_string(number) : ""));
  sprite->setPosition(pos);
  sprite->setScale(scale);
  parent->addChild(sprite);
  return sprite.get();
}

}  // namespace

engine::ScenePtr SceneResult::scene() { return scenes::makeScene<SceneResult>(); }

bool SceneResult::init() {
  if (!Layer::init()) return false;
  QueltoAnalytics::logScreen("SceneResult");

  addPicture(this, "BackgroundNotif.jpg", Vec2(512, 384));
  addPicture(this, "ResultsDialogBox.png", Vec2(512, 414));
  addPicture(this, "ResultsTitle.png", Vec2(512, 678));
  for (int g = 0; g < 4; ++g) {
    gamePictures_[g] =
        addPicture(this, "ButtonPermainan" + std::to_string(g + 1) + ".png", Vec2(238, 384));
  }
  addPicture(this, "ResultsPanelSkordanBintang.png", Vec2(658, 488), 1, 1);
  addPicture(this, "ResultsPanelSkordanBintang.png", Vec2(658, 282), 1, 2);
  for (int k = 0; k < 5; ++k) {
    addPicture(this, "ResultsBintangAbu.png", Vec2(458 + 100 * k, 289), 1, k + 1);
  }
  for (int k = 0; k < 5; ++k) {
    goldStars_[k] = addPicture(this, "ResultsBintangGold.png", Vec2(458 + 100 * k, 289), 0, k + 1);
  }
  playAgain_ = addPicture(this, "ResultsButtonMainLagi.png", Vec2(960, 690), 0);
  menuButton_ = addPicture(this, "ResultsButtonMenu.png", Vec2(65, 690), 0);
  for (int n = 0; n < 5; ++n) {
    verdicts_[n] =
        addPicture(this, "ResultsHasil" + std::to_string(n + 1) + ".png", Vec2(658, 488), 0);
  }
  auto score = engine::Label::createWithTTF(std::to_string(GlobalVar::resultsScore),
                                            "fonts/MarkerFelt.ttf", 55, engine::Size(120, 96),
                                            engine::TextHAlign::Center, engine::TextVAlign::Center);
  score->setColor(engine::Color3B::black());
  score->setPosition(658, 488);
  score->setName("Score");
  score->setVisible(GlobalVar::resultsType != 0);
  addChild(score);
  scoreLabel_ = score.get();

  scenes::listenToTouches(this);
  scenes::listenToKeys(this, scenes::KeyEvents::ReleasedOnly);
  nextScene_ = 0;
  playOpening();
  return true;
}

void SceneResult::playOpening() {
  for (const char* sound : kOpeningSounds) QueltoAudio::preloadEffect(sound, false);
  for (engine::Sprite* picture : gamePictures_) picture->setVisible(false);
  if (GlobalVar::resultsGame >= 1 && GlobalVar::resultsGame <= 4) {
    gamePictures_[GlobalVar::resultsGame - 1]->setVisible(true);
  }
  for (engine::Sprite* star : goldStars_) star->setScale(0);
  playAgain_->setScale(0);
  menuButton_->setScale(0);

  const int stars = GlobalVar::resultsStar;
  if (stars > 0) QueltoAudio::playEffect("sfx/applause", false, false);
  if (stars < 1 || stars > 5) {
    showFinal();
    return;
  }
  for (int k = 1; k <= stars; ++k) {
    bool lastOfFive = k == 5;
    bool last = k == stars;
    goldStars_[k - 1]->runAction(engine::Sequence::create({
        engine::DelayTime::create(1 + 0.5f * (k - 1)),
        engine::CallFunc::create([this, lastOfFive] {
          if (lastOfFive) {
            sStarAll();
          } else {
            sStar();
          }
        }),
        engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1)),
        engine::CallFunc::create([this, last] {
          if (last) showFinal();
        }),
    }));
  }
}

void SceneResult::sStar() { QueltoAudio::playEffect("sfx/star", false, false); }

void SceneResult::sStarAll() { QueltoAudio::playEffect("sfx/starall", false, false); }

void SceneResult::showFinal() {
  const int stars = GlobalVar::resultsStar;
  if (stars >= 1 && stars <= 5) {
    QueltoAudio::playEffect("sfx/result" + std::to_string(stars), false, false);
    if (GlobalVar::resultsType == 0) {
      verdicts_[stars - 1]->runAction(
          engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 0.7f)));
    }
  }
  playAgain_->runAction(engine::ScaleTo::create(0.5f, 1));
  menuButton_->runAction(engine::ScaleTo::create(0.5f, 1));
}

bool SceneResult::pressButton(engine::Sprite* button, Vec2 location, int next) {
  if (!engine::hits(button, location) || button->scale() != 1.0f) return false;
  QueltoAudio::playEffect("sfx/touch", false, false);
  nextScene_ = next;
  button->runAction(scenes::buttonBounce([this] { afterClosing(); }));
  return true;
}

bool SceneResult::onTouchBegan(engine::Touch* touch, engine::Event*) {
  Vec2 location = touch->getLocation();
  if (!pressButton(playAgain_, location, GlobalVar::resultsGame)) {
    pressButton(menuButton_, location, 0);
  }
  return true;
}

void SceneResult::onKeyReleased(engine::KeyCode, engine::Event*) {
  nextScene_ = 0;
  afterClosing();
  // After the scene's own effects have stopped, so that the key's click is heard.
  QueltoAudio::playEffect("sfx/touch", false, false);
}

void SceneResult::afterClosing() {
  // A key released while a button bounces, or two taps on a button in one frame, leave once.
  if (closed_) return;
  for (const char* sound : kOpeningSounds) QueltoAudio::unloadEffect(sound, false);
  if (nextScene_ < 0 || nextScene_ >= static_cast<int>(kGameScenes.size())) return;
  closed_ = true;
  // The applause and the stars must not play on into the next scene, whichever way it opens.
  QueltoAudio::stopAllEffects();
  scenes::replaceScene(kGameScenes[nextScene_], engine::TransitionKind::Fade, 1);
}
