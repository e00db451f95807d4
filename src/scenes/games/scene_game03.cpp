/*
 * Runs the egg game on two timers and one chain of actions. playOpening() starts cekWaktu() once a
 * second, cekKenaApel() every frame, and resetApel(), which lays an egg and then books its own
 * next call. An egg ends either in cekKenaApel(), when it meets the basket, or in jadiinPecah(),
 * when its fall is over; both find their way by the egg's tag and children. Held buttons run a
 * repeating move on the basket. At zero cekWaktu() stops all of this before it starts the way out.
 */
#include "scenes/games/scene_game03.h"

#include <algorithm>
#include <cstdlib>

#include "bridge/quelto_analytics.h"
#include "engine/io/texture_cache.h"
#include "scenes/common/scene_conventions.h"
#include "scenes/games/game_nodes.h"
#include "scenes/games/game_stars.h"
#include "scenes/games/game_texts.h"
#include "services/audio/quelto_audio.h"
#include "services/userdata/parent_options.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::FadeIn;
using engine::FadeOut;
using engine::MoveBy;
using engine::Rect;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;
using engine::Vec2;

NOLU_REGISTER_SCENE(SceneGame03);

namespace {

constexpr int kStartTime = 60;
// One x for each hen, 170 points apart; resetApel() uses the same value for the egg, so it drops
// straight below its hen.
constexpr std::array<float, 5> kHenX{172, 342, 512, 682, 852};
constexpr float kHenY = 584;
// With the fall of 480 points in resetApel(), an egg breaks at y 145, a little below the basket's
// centre at 170.
constexpr float kEggStartY = 625;
// The basket catches with its middle only: this much of each side does not count.
constexpr float kBasketRim = 80;
constexpr games::WayOut kWayOut{.seconds = 0.5f, .toResult = engine::TransitionKind::TilesUp};

// Boxes that only touch count as meeting: one from 0 to 10 and one from 10 to 20 intersect.
bool intersects(const Rect& a, const Rect& b) {
  return !(a.maxX() < b.minX() || b.maxX() < a.minX() || a.maxY() < b.minY() ||
           b.maxY() < a.minY());
}

}  // namespace

engine::ScenePtr SceneGame03::scene() { return scenes::makeScene<SceneGame03>(); }

bool SceneGame03::init() {
  if (!Layer::init()) return false;
  QueltoAnalytics::logScreen("SceneGame03");
  // Read once, so the whole run is scored by one rule.
  relaxed_ = ParentOptions::relaxedPlay();

  scenes::addSprite(this, "SceneGame03/Background.jpg", "Background", Vec2(512, 384));
  engine::Sprite* timerPanel =
      scenes::addSprite(this, "PanelTimer.png", "PanelTimer", Vec2(524, 719));
  engine::Sprite* scorePanel =
      scenes::addSprite(this, "PanelScore.png", "PanelScore", Vec2(856, 719));
  rightButton_ = scenes::addSprite(this, "ButtonNext.png", "ButtonRight", Vec2(944, 284));
  leftButton_ = scenes::addSprite(this, "ButtonPrev.png", "ButtonLeft", Vec2(80, 284));

  // If the sheet does not load, both frames stay null. The hens are then empty sprites without
  // animation, but eggs are still laid.
  if (auto sheet = engine::TextureCache::instance().addImage("gfx/SceneGame03/Ayam.png")) {
    henFrameA_ = engine::SpriteFrame::create(sheet, Rect(0, 0, 144, 156));
    henFrameB_ = engine::SpriteFrame::create(sheet, Rect(144, 0, 144, 156));
  }
  for (int h = 0; h < kHens; ++h) {
    auto hen =
        henFrameA_ ? engine::Sprite::createWithSpriteFrame(henFrameA_) : engine::Sprite::create();
    hen->setPosition(kHenX[h], kHenY);
    hen->setName("Hen" + std::to_string(h + 1));
    addChild(hen);
    hens_[h] = hen.get();
  }

  basket_ = scenes::addSprite(this, "SceneGame03/Keranjang.png", "Basket", Vec2(512, 170));
  engine::Size basketSize = basket_->contentSize();
  eggInBasket_ = scenes::addSprite(basket_, "SceneGame03/ApelUtuh.png", "BasketEgg",
                                   Vec2(basketSize.width / 2, basketSize.height));
  eggInBasket_->setOpacity(0);
  // The same basket picture again, added after the egg, so a caught egg shows between the two
  // copies and seems to lie inside.
  scenes::addSprite(basket_, "SceneGame03/Keranjang.png", "BasketFront",
                    Vec2(basketSize.width / 2, basketSize.height / 2));

  homeButton_ = games::addHomeButton(
      this, Vec2(70, 708), [this](engine::Node* sender) { defaultButtonCallback(sender); });

  auto timerLabel = games::panelLabel(games::minutesSeconds(kStartTime), engine::TextHAlign::Left);
  timerLabel->setTag(2);
  timerLabel->setName("Timer");
  timerLabel->setPosition(135, 30);
  timerPanel->addChild(timerLabel);
  timerLabel_ = timerLabel.get();
  auto scoreLabel = games::panelLabel("0000", engine::TextHAlign::Right);
  scoreLabel->setTag(1);
  scoreLabel->setName("Score");
  scoreLabel->setPosition(115, 30);
  scorePanel->addChild(scoreLabel);
  scoreLabel_ = scoreLabel.get();

  scenes::listenToTouches(this);
  scenes::listenToKeys(this);
  playOpening();
  return true;
}

// Resets the counters and starts the timers. The catch check is scheduled on the basket and the
// clock on the scene, so each must be unscheduled on its own node.
void SceneGame03::playOpening() {
  if (QueltoAudio::isMusicEnabled()) QueltoAudio::playBackgroundMusic("sfx/theme_play", true);
  timeLeft_ = kStartTime;
  score_ = 0;
  exitReason_ = games::ExitReason::Menu;
  eggsLaid_ = 0;
  eggsCaught_ = 0;
  eggInBasket_->setOpacity(0);
  basket_->setPosition(512, basket_->position().y);
  schedule([this](float dt) { cekWaktu(dt); }, 1.0f, "cekWaktu");
  runAction(scenes::waitThen(1, [this] { resetApel(); }));
  basket_->stopAllActions();
  // Catches are checked every frame for as long as the run lasts.
  basket_->schedule([this](float) { cekKenaApel(); }, 0, "cekKenaApel");
}

// Lays one egg under a random hen and books the next. The chain has no end of its own; it stops
// when cekWaktu() stops the scene's actions.
void SceneGame03::resetApel() {
  int hen = static_cast<int>(lrand48() % kHens);
  // The laying animation takes 1.5 s but the next egg can come after 1 s, so a hen may be cut off
  // in the middle; all go back to the resting frame first.
  for (engine::Sprite* h : hens_) {
    h->stopAllActions();
    if (henFrameA_) h->setSpriteFrame(henFrameA_);
  }
  if (henFrameA_) {
    auto laying = engine::Animation::create({henFrameA_, henFrameB_, henFrameA_}, 0.5f);
    hens_[hen]->runAction(engine::Animate::create(laying));
  }

  // Numbers start at 1 and are not reused, so each egg has its own tag even when several are
  // falling. cekKenaApel() and cekWaktu() find the eggs by these numbers.
  const int n = ++eggsLaid_;
  auto egg = scenes::sprite("SceneGame03/ApelUtuh.png");
  egg->setPosition(kHenX[hen], kEggStartY);
  egg->setScale(0);
  egg->setTag(kEggTagBase + n);
  egg->setName("Egg" + std::to_string(n));
  addChild(egg);
  engine::Node* eggNode = egg.get();
  // The break is the last step of the egg's own sequence, 1.9 s after laying, so eggNode still
  // exists when it is called.
  egg->runAction(Sequence::create({
      ScaleTo::create(0.25f, 1.3f),
      ScaleTo::create(0.15f, 1.0f),
      CallFunc::create([this] { sApelJatuh(); }),
      MoveBy::create(1.5f, Vec2(0, -480)),
      CallFunc::create([this, eggNode] { jadiinPecah(eggNode); }),
  }));

  // Whole-number division makes steps: 45 s left gives 45 / 20 + 1 = 3 s, 25 s gives 2 s, and
  // below 20 s an egg comes every second.
  const float pause = static_cast<float>(timeLeft_ / 20 + 1);
  runAction(scenes::waitThen(pause, [this] { resetApel(); }));
}

void SceneGame03::sApelJatuh() { QueltoAudio::playEffect("sfx/ayambertelur", false, false); }

// Turns a fallen egg into a broken one. The added child is also the mark of a broken egg:
// cekKenaApel() skips eggs with children, so it can't be caught in the 1.1 s before it is removed.
void SceneGame03::jadiinPecah(engine::Node* egg) {
  auto broken = scenes::sprite("SceneGame03/ApelPecah.png");
  broken->setName("BrokenEgg");
  broken->setPosition(egg->contentSize().width / 2, egg->contentSize().height / 2);
  egg->addChild(broken);
  sApelPecah();
  egg->runAction(Sequence::create(
      {FadeOut::create(0.1f), DelayTime::create(1), engine::RemoveSelf::create()}));
  if (!relaxed_) popUp("PoinMinus2.png", egg->position());
  if (timeLeft_ != 0 && !relaxed_) {
    // The score stops at zero: a broken egg at 0 points leaves it at 0, though the -2 sign still
    // appears.
    score_ = std::max(0, score_ - 2);
    showScore();
  }
  // Eggs are added after the basket with the default order and would be drawn over it; this number
  // is higher than theirs.
  basket_->setLocalZOrder(static_cast<int>(children().size()) + 1);
}

void SceneGame03::sApelPecah() { QueltoAudio::playEffect("sfx/telurpluk", false, false); }

// Compares every egg still in the scene with the middle of the basket. Numbers of eggs already
// gone give null and are skipped, and several eggs can be caught in one frame.
void SceneGame03::cekKenaApel() {
  Rect basket = basket_->boundingBox();
  // The rim comes off both sides, so the basket must be wider than 160 points. A box from 362 to
  // 662 would catch from 442 to 582.
  Rect catchArea(basket.minX() + kBasketRim, basket.minY(), basket.size.width - 2 * kBasketRim,
                 basket.size.height);
  for (int n = 1; n <= eggsLaid_; ++n) {
    engine::Node* egg = getChildByTag(kEggTagBase + n);
    if (!egg || !egg->children().empty() || !intersects(egg->boundingBox(), catchArea)) continue;
    egg->removeFromParent();
    sApelTangkap();
    if (timeLeft_ != 0) {
      score_ += 10;
      ++eggsCaught_;
      showScore();
    }
    // A second catch can come while the egg is still shown from the first; the old fade must not
    // hide it early.
    eggInBasket_->stopAllActions();
    eggInBasket_->runAction(
        Sequence::create({FadeIn::create(0.1f), DelayTime::create(0.5f), FadeOut::create(0.2f)}));
    popUp("PoinPlus10.png", basket_->position());
  }
}

// The sign starts transparent and is placed first, as the move is relative. Its fades take 0.1 +
// 0.4 + 0.1 s, just as long as the 0.6 s rise, and then it removes itself.
void SceneGame03::popUp(const std::string& picture, Vec2 from) {
  auto sign = scenes::sprite(picture);
  sign->setName(scenes::pictureName(picture));
  sign->setOpacity(0);
  addChild(sign);
  sign->runAction(Sequence::create({
      engine::Place::create(from),
      Spawn::create({
          engine::EaseBackOut::create(MoveBy::create(0.6f, Vec2(0, 80))),
          Sequence::create({FadeIn::create(0.1f), DelayTime::create(0.4f), FadeOut::create(0.1f)}),
      }),
      engine::RemoveSelf::create(),
  }));
}

void SceneGame03::showScore() { scoreLabel_->setString(games::paddedScore(score_)); }

void SceneGame03::sApelTangkap() { QueltoAudio::playEffect("sfx/telursrek", false, false); }

// Keeps the basket's left edge on the screen. With a width of 300 the limit is 150: at 170 a step
// still runs and ends at 130, and the next check sets the basket back to 150 and ends the move.
void SceneGame03::cekKiri() {
  float limit = basket_->contentSize().width * basket_->scaleX() / 2;
  if (basket_->position().x <= limit) {
    basket_->stopActionByTag(kMoveLeftTag);
    basket_->setPosition(limit, basket_->position().y);
  }
}

// The mirror of cekKiri() for a screen 1024 points wide; a basket 300 wide stops at 874.
void SceneGame03::cekKanan() {
  float limit = 1024 - basket_->contentSize().width * basket_->scaleX() / 2;
  if (basket_->position().x >= limit) {
    basket_->stopActionByTag(kMoveRightTag);
    basket_->setPosition(limit, basket_->position().y);
  }
}

// The sign of step has to fit actionTag, since the tag picks which edge is checked. The check
// comes before each step, so a press at the edge ends without moving the basket.
void SceneGame03::holdButton(engine::Sprite* button, bool& held, int actionTag, float step) {
  sTouch();
  button->setScale(0.75f);
  held = true;
  auto check = actionTag == kMoveLeftTag ? CallFunc::create([this] { cekKiri(); })
                                         : CallFunc::create([this] { cekKanan(); });
  auto move =
      engine::RepeatForever::create(Sequence::create({check, MoveBy::create(0.1f, Vec2(step, 0))}));
  move->setTag(actionTag);
  basket_->runAction(move);
}

// The move may already have been ended at the edge by cekKiri() or cekKanan(); held stays true
// until this call, whatever the basket does.
void SceneGame03::releaseButton(engine::Sprite* button, bool& held, int actionTag) {
  button->setScale(1);
  held = false;
  basket_->stopActionByTag(actionTag);
}

bool SceneGame03::onTouchBegan(engine::Touch* touch, engine::Event*) {
  Vec2 location = touch->getLocation();
  if (engine::hits(leftButton_, location)) {
    holdButton(leftButton_, leftHeld_, kMoveLeftTag, -40);
  } else if (engine::hits(rightButton_, location)) {
    holdButton(rightButton_, rightHeld_, kMoveRightTag, 40);
  }
  return true;
}

// A finger that slides off its button lets go of it. Sliding back does not press it again, because
// only onTouchBegan() starts a move.
void SceneGame03::onTouchMoved(engine::Touch* touch, engine::Event*) {
  Vec2 location = touch->getLocation();
  if (leftHeld_ && !engine::hits(leftButton_, location)) {
    releaseButton(leftButton_, leftHeld_, kMoveLeftTag);
  }
  if (rightHeld_ && !engine::hits(rightButton_, location)) {
    releaseButton(rightButton_, rightHeld_, kMoveRightTag);
  }
}

// Where the finger is lifted does not matter; any held button is released.
void SceneGame03::onTouchEnded(engine::Touch*, engine::Event*) {
  if (leftHeld_) releaseButton(leftButton_, leftHeld_, kMoveLeftTag);
  if (rightHeld_) releaseButton(rightButton_, rightHeld_, kMoveRightTag);
}

void SceneGame03::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
  // A touch the system takes away lets go of the button, so the basket does not run on.
  onTouchEnded(touch, event);
}

// Counts whole seconds and ignores the time passed in. The last ten seconds tick, and at zero the
// run is closed down once.
void SceneGame03::cekWaktu(float) {
  const int t = --timeLeft_;
  timerLabel_->setString(games::minutesSeconds(std::max(t, 0)));
  if (t >= 1 && t <= 10) QueltoAudio::playEffect("sfx/timetick", false, false);
  if (t > 0) return;
  unschedule("cekWaktu");
  // Eggs in the air vanish without a penalty, but they stay in eggsLaid_ and so count in the share
  // for the stars.
  for (int n = 1; n <= eggsLaid_; ++n) {
    if (engine::Node* egg = getChildByTag(kEggTagBase + n)) egg->removeFromParent();
  }
  // Ends the chain of resetApel(). It must come before the closing sequence below, which runs on
  // the same node and would be stopped too.
  stopAllActions();
  basket_->stopAllActions();
  basket_->unschedule("cekKenaApel");
  exitReason_ = games::ExitReason::Result;
  runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create([this] { sRing(); }),
                              DelayTime::create(1), CallFunc::create([this] { afterClosing(); })}));
}

void SceneGame03::sRing() { QueltoAudio::playEffect("sfx/timering", false, false); }

void SceneGame03::sTouch() { QueltoAudio::playEffect("sfx/touch", false, false); }

void SceneGame03::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key == engine::KeyCode::Back) defaultButtonCallback(homeButton_);
}

// The Back key comes here as well, with homeButton_ as the sender, so both ways out share the
// bounce and the sound.
void SceneGame03::defaultButtonCallback(engine::Node* sender) {
  sTouch();
  if (sender != homeButton_) return;
  homeButton_->runAction(scenes::buttonBounce([this] { afterClosing(); }));
}

// The stars rate caught eggs against laid ones, so 15 of 20 counts as three quarters whatever the
// score is.
void SceneGame03::afterClosing() {
  exit_.leave(*this, kWayOut, exitReason_,
              {.game = 3,
               .score = score_,
               .stars = games::starsFromShare(eggsCaught_, eggsLaid_),
               .type = 1});
}
