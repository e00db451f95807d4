/*
 * Builds the result screen with the gold stars, verdicts and buttons scaled to zero, then reveals
 * them in timed steps from the values in GlobalVar. init creates the pictures and hands over to
 * playOpening, which starts the stars; the last star, or a star count outside 1 to 5, leads to
 * showFinal, which grows the buttons. A tap goes through pressButton, which stores the target in
 * nextScene_ and reaches afterClosing once the bounce is over, while a key goes there directly.
 * closed_ makes sure the scene is left once.
 */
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

// Indexed by nextScene_: 0 is the menu and 1 to 4 are the games, the same numbering as
// GlobalVar::resultsGame, so the play-again button can pass that value straight through.
constexpr std::array<const char*, 5> kGameScenes{"SceneMenu", "SceneGame01", "SceneGame02",
                                                 "SceneGame03", "SceneGame04"};

}  // namespace

engine::ScenePtr SceneResult::scene() { return scenes::makeScene<SceneResult>(); }

bool SceneResult::init() {
  if (!Layer::init()) return false;
  QueltoAnalytics::logScreen("SceneResult");

  scenes::addSprite(this, "BackgroundNotif.jpg", "BackgroundNotif", Vec2(512, 384));
  scenes::addSprite(this, "ResultsDialogBox.png", "ResultsDialogBox", Vec2(512, 414));
  scenes::addSprite(this, "ResultsTitle.png", "ResultsTitle", Vec2(512, 678));
  for (int g = 0; g < 4; ++g) {
    const std::string picture = "ButtonPermainan" + std::to_string(g + 1);
    gamePictures_[g] = scenes::addSprite(this, picture + ".png", picture, Vec2(238, 384));
  }
  scenes::addSprite(this, "ResultsPanelSkordanBintang.png", "ResultsPanelSkordanBintang1",
                    Vec2(658, 488));
  scenes::addSprite(this, "ResultsPanelSkordanBintang.png", "ResultsPanelSkordanBintang2",
                    Vec2(658, 282));
  for (int k = 0; k < 5; ++k) {
    scenes::addSprite(this, "ResultsBintangAbu.png", "ResultsBintangAbu" + std::to_string(k + 1),
                      Vec2(458 + 100 * k, 289));
  }
  // Each gold star lies exactly over its grey one and is added later, so growing it covers the
  // grey picture. With three stars, the grey ones at x 758 and 858 stay visible.
  for (int k = 0; k < 5; ++k) {
    goldStars_[k] =
        scenes::addSprite(this, "ResultsBintangGold.png",
                          "ResultsBintangGold" + std::to_string(k + 1), Vec2(458 + 100 * k, 289));
  }
  playAgain_ =
      scenes::addSprite(this, "ResultsButtonMainLagi.png", "ResultsButtonMainLagi", Vec2(960, 690));
  menuButton_ =
      scenes::addSprite(this, "ResultsButtonMenu.png", "ResultsButtonMenu", Vec2(65, 690));
  for (int n = 0; n < 5; ++n) {
    const std::string picture = "ResultsHasil" + std::to_string(n + 1);
    verdicts_[n] = scenes::addSprite(this, picture + ".png", picture, Vec2(658, 488));
  }
  for (engine::Sprite* hidden : goldStars_) hidden->setScale(0);
  for (engine::Sprite* hidden : verdicts_) hidden->setScale(0);
  playAgain_->setScale(0);
  menuButton_->setScale(0);
  auto score = engine::Label::createWithTTF(std::to_string(GlobalVar::resultsScore),
                                            "fonts/MarkerFelt.ttf", 55, engine::Size(120, 96),
                                            engine::TextHAlign::Center, engine::TextVAlign::Center);
  score->setColor(engine::Color3B::black());
  score->setPosition(658, 488);
  score->setName("Score");
  // The score shares its place with the verdict pictures, so only one of the two may appear: type
  // 0 hides the score and lets showFinal grow a verdict.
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
  // No star sequence would run for such a count, so nothing else would call showFinal and the
  // buttons would stay at scale 0, deaf to taps.
  if (stars < 1 || stars > 5) {
    showFinal();
    return;
  }
  for (int k = 1; k <= stars; ++k) {
    bool lastOfFive = k == 5;
    bool last = k == stars;
    // Star k starts 1 + 0.5 * (k - 1) seconds in and grows for half a second, so each starts as
    // the one before is done. With three stars the last starts at 2.0 s and showFinal runs at 2.5
    // s.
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

// The scale test turns away taps while the button is hidden or still growing. nextScene_ is
// written at once but read only when the bounce ends, so a key released in between still changes
// where the scene leads.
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
  // An index without a scene keeps the screen open; closed_ is still false then, so a later key
  // can leave.
  if (nextScene_ < 0 || nextScene_ >= static_cast<int>(kGameScenes.size())) return;
  closed_ = true;
  // The applause and the stars must not play on into the next scene, whichever way it opens.
  QueltoAudio::stopAllEffects();
  scenes::replaceScene(kGameScenes[nextScene_], engine::TransitionKind::Fade, 1);
}
