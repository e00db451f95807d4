/*
 * Runs the spot-the-differences game from its opening to its exit. init() creates every node up
 * front, with pictures and markers hidden, and playOpening() resets the run, shuffles the pairs
 * and starts the clock. Each startGame() call then shows one pair, and onTouchBegan() checks
 * touches until all its differences are found, when endGame() hides the pair and startGame() runs
 * again. The last pair, the clock and the home button all end in afterClosing(), which acts on
 * exitReason_. frozen_ makes touches ineffective while pictures come and go.
 */
#include "scenes/games/scene_game01.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "bridge/quelto_analytics.h"
#include "engine/base/clock.h"
#include "scenes/common/hit_areas.h"
#include "scenes/common/scene_conventions.h"
#include "scenes/games/game_nodes.h"
#include "scenes/games/game_stars.h"
#include "scenes/games/game_texts.h"
#include "services/audio/quelto_audio.h"
#include "services/userdata/parent_options.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::EaseBackIn;
using engine::EaseBackOut;
using engine::ScaleTo;
using engine::Sequence;
using engine::Vec2;

NOLU_REGISTER_SCENE(SceneGame01);

namespace {

constexpr int kStartTime = 90;
constexpr games::WayOut kWayOut{.seconds = 1,
                                .toResult = engine::TransitionKind::TilesBottomLeftToTopRight,
                                .musicBeforeEffects = true,
                                .ringForResult = true};

// A pair's differences inside its picture, so that they show and hide with it.
void addDifferenceAreas(engine::Sprite* picture, const std::string& prefix,
                        const engine::Rect* areas) {
  // The names count from 1, "DifferenceA1" to "DifferenceA5"; areas must point to that many
  // rectangles.
  for (int i = 0; i < games::kDifferencesPerPair; ++i) {
    scenes::addHitArea(*picture, prefix + std::to_string(i + 1), areas[i]);
  }
}

}  // namespace

engine::ScenePtr SceneGame01::scene() { return scenes::makeScene<SceneGame01>(); }

bool SceneGame01::init() {
  if (!Layer::init()) return false;
  QueltoAnalytics::logScreen("SceneGame01");
  relaxed_ = ParentOptions::relaxedPlay();

  // Must be filled before the loop below, which passes pointers into it.
  areas_ = games::differenceAreas();
  scenes::addSprite(this, "BackgroundNotif.jpg", "BackgroundNotif", Vec2(512, 384));
  engine::Sprite* timerPanel =
      scenes::addSprite(this, "PanelTimer.png", "PanelTimer", Vec2(520, 712));
  engine::Sprite* scorePanel =
      scenes::addSprite(this, "PanelScore.png", "PanelScore", Vec2(854, 712));
  for (int p = 1; p <= games::kPairs; ++p) {
    std::string stem = "Gambar" + std::to_string(p);
    const int base = games::kDifferencesPerPair * (p - 1);
    picturesA_[p - 1] =
        scenes::addSprite(this, "SceneGame01/" + stem + "A.jpg", stem + "A", Vec2(262, 384));
    addDifferenceAreas(picturesA_[p - 1], "DifferenceA", &areas_[base]);
    // Scale 0 keeps the picture out of sight until startGame() enlarges it.
    picturesA_[p - 1]->setScale(0);
    picturesB_[p - 1] =
        scenes::addSprite(this, "SceneGame01/" + stem + "B.jpg", stem + "B", Vec2(752, 384));
    addDifferenceAreas(picturesB_[p - 1], "DifferenceB",
                       &areas_[games::kPairs * games::kDifferencesPerPair + base]);
    picturesB_[p - 1]->setScale(0);
  }
  help_ = scenes::addSprite(this, "SceneGame01/Help.png", "Help", Vec2(512, 384));
  help_->setScale(0);
  for (size_t i = 0; i < markers_.size(); ++i) {
    markers_[i] =
        scenes::addSprite(this, "ResultsBintangGold.png", "Marker" + std::to_string(i + 1), Vec2());
    markers_[i]->setOpacity(0);
    markers_[i]->setScale(0.5f);
  }
  homeButton_ = games::addHomeButton(
      this, Vec2(50, 718), [this](engine::Node* sender) { defaultButtonCallback(sender); });

  auto timerLabel = games::panelLabel(games::minutesSeconds(kStartTime), engine::TextHAlign::Left);
  timerLabel->setPosition(135, 30);
  timerLabel->setName("Timer");
  timerPanel->addChild(timerLabel);
  timerLabel_ = timerLabel.get();
  auto scoreLabel = games::panelLabel("0000", engine::TextHAlign::Right);
  scoreLabel->setPosition(115, 30);
  scoreLabel->setName("Score");
  scorePanel->addChild(scoreLabel);
  scoreLabel_ = scoreLabel.get();
  // The label is a child of the panel and disappears with it, so relaxed play shows no clock.
  timerPanel->setVisible(!relaxed_);

  // Needs the markers made above. The touch listener gets no freeze flag, so onTouchBegan() checks
  // frozen_ itself.
  playOpening();
  scenes::listenToTouches(this);
  scenes::listenToKeys(this);
  return true;
}

void SceneGame01::playOpening() {
  if (QueltoAudio::isMusicEnabled()) QueltoAudio::playBackgroundMusic("sfx/theme_play", true);
  QueltoAudio::playEffect("sfx/general_dapatkah_kamu_mencari_lima_perbedaan", false, false);
  exitReason_ = games::ExitReason::Menu;
  frozen_ = true;
  score_ = 0;
  misses_ = 0;
  timeLeft_ = kStartTime;
  pairsStarted_ = 0;
  // Pair numbers count from 1, as pictureA() and pictureB() expect.
  for (int p = 0; p < games::kPairs; ++p) pairOrder_[p] = p + 1;
  randomize(pairOrder_.data(), games::kPairs);
  for (engine::Sprite* marker : markers_) {
    marker->setOpacity(0);
    marker->setScale(0.5f);
  }
  runAction(scenes::waitThen(2, [this] { startGame(); }));
  // The clock starts here, so the opening wait and the help picture use up time too.
  if (!relaxed_) schedule([this](float dt) { updateTimer(dt); }, 1.0f, "updateTimer");
}

void SceneGame01::randomize(int* values, int count) {
  // The only seeding of the games' shared generator: the order changes from one second to the
  // next, and the other games draw on from here.
  srand48(static_cast<long>(engine::clock::wallSeconds()));
  // A Fisher-Yates shuffle: each step draws j from 0 to n, n included, so a value may stay where
  // it is. For five values n runs from 4 to 1.
  for (int n = count - 1; n >= 1; --n) {
    int j = static_cast<int>(lrand48() % (n + 1));
    swap(values[n], values[j]);
  }
}

void SceneGame01::swap(int& a, int& b) { std::swap(a, b); }

// Opens the next pair or, on the call after the last one, ends the run.
void SceneGame01::startGame() {
  int started = pairsStarted_++;
  if (started == games::kPairs) {
    frozen_ = true;
    exitReason_ = games::ExitReason::Result;
    // Puts the counter back from 6 to 5, so that another call would take this branch again and not
    // read past pairOrder_.
    pairsStarted_ = games::kPairs;
    runAction(scenes::waitThen(1, [this] { afterClosing(); }));
    return;
  }
  currentPair_ = pairOrder_[started];
  found_.fill(false);

  help_->setScale(0);
  help_->setVisible(true);
  help_->runAction(Sequence::create({
      EaseBackOut::create(ScaleTo::create(0.5f, 1)),
      DelayTime::create(0.5f),
      EaseBackIn::create(ScaleTo::create(0.5f, 0)),
      CallFunc::create([this] { unfreeze(); }),
  }));
  // The pictures wait 1 s, until the help picture starts to shrink, and are full size at 1.5 s,
  // just as unfreeze() is due.
  for (engine::Sprite* picture : {pictureA(currentPair_), pictureB(currentPair_)}) {
    picture->runAction(
        Sequence::create({DelayTime::create(1), EaseBackOut::create(ScaleTo::create(0.5f, 1))}));
  }
}

void SceneGame01::unfreeze() { frozen_ = false; }

bool SceneGame01::onTouchBegan(engine::Touch* touch, engine::Event*) {
  Vec2 location = touch->getLocation();
  // The touch is claimed but neither scores nor costs anything.
  if (frozen_) return true;
  // Pair 3 has its left areas from index 10 and its right ones from 35.
  const int base = games::kDifferencesPerPair * (currentPair_ - 1);
  const int rightBase = games::kPairs * games::kDifferencesPerPair + base;
  bool hit = false;
  // Stops at the first hit, so one touch finds at most one difference.
  for (int i = 0; i < games::kDifferencesPerPair && !hit; ++i) {
    // A found difference no longer counts, so touching it again is a miss.
    if (found_[i]) continue;
    if (!areas_[base + i].contains(location) && !areas_[rightBase + i].contains(location)) {
      continue;
    }
    hit = true;
    found_[i] = true;
    sBenar();
    addParticle(location);
    markers_[i]->setPosition(location);
    markers_[i]->runAction(engine::FadeIn::create(0.5f));
  }
  if (!hit) sSalah();
  if (std::all_of(found_.begin(), found_.end(), [](bool f) { return f; })) {
    // Blocks further touches, which would find all five set and start this sequence again.
    frozen_ = true;
    // The pair starts shrinking after 1 s, and the next startGame() comes 0.5 s later, when it is
    // gone.
    runAction(Sequence::create({
        DelayTime::create(1),
        CallFunc::create([this] { endGame(); }),
        DelayTime::create(0.5f),
        CallFunc::create([this] { startGame(); }),
    }));
  }
  return true;
}

void SceneGame01::sBenar() {
  score_ += 10;
  QueltoAudio::playEffect("sfx/star", false, false);
  scoreLabel_->setString(games::paddedScore(score_));
}

void SceneGame01::sSalah() {
  // From a score of 1 a miss leads to 0, not -1.
  score_ = std::max(0, score_ - 2);
  ++misses_;
  QueltoAudio::playEffect("sfx/salah", false, false);
  scoreLabel_->setString(games::paddedScore(score_));
}

void SceneGame01::addParticle(Vec2 point) {
  addChild(games::starBurst("gfx/SceneGame01/crystal.png", point), 1);
}

// Closes the current pair, not the whole game; the markers fade out for reuse by the next pair.
void SceneGame01::endGame() {
  for (engine::Sprite* picture : {pictureA(currentPair_), pictureB(currentPair_)}) {
    picture->runAction(EaseBackIn::create(ScaleTo::create(0.5f, 0)));
  }
  for (engine::Sprite* marker : markers_) marker->runAction(engine::FadeOut::create(0.5f));
}

void SceneGame01::updateTimer(float) {
  // Tests the time before the decrement, so the first tick sounds as 9 turns to 8 and the last as
  // 1 turns to 0.
  if (timeLeft_ >= 1 && timeLeft_ <= 9) QueltoAudio::playEffect("sfx/timertick", false, false);
  --timeLeft_;
  timerLabel_->setString(games::minutesSeconds(timeLeft_));
  if (timeLeft_ <= 0) {
    // Running out of time still leads to the result scene, with the score reached so far.
    exitReason_ = games::ExitReason::Result;
    afterClosing();
  }
}

void SceneGame01::onKeyReleased(engine::KeyCode key, engine::Event*) {
  // The back key passes the home button as sender, so it takes the same way out as a tap.
  if (key == engine::KeyCode::Back) defaultButtonCallback(homeButton_);
}

void SceneGame01::defaultButtonCallback(engine::Node* sender) {
  QueltoAudio::playEffect("sfx/touch", false, false);
  if (sender != homeButton_) return;
  // Read only when the bounce ends; if the clock runs out before that, updateTimer() sets Result
  // and leaves first.
  exitReason_ = games::ExitReason::Menu;
  homeButton_->runAction(scenes::buttonBounce([this] { afterClosing(); }));
}

void SceneGame01::afterClosing() {
  unschedule("updateTimer");
  // A clocked run with 120 points gets 3 stars; a relaxed one with 6 misses gets 4, whatever its
  // score.
  const int stars = relaxed_ ? games::starsFromMisses(misses_) : games::starsFromScore(score_);
  exit_.leave(*this, kWayOut, exitReason_, {.game = 1, .score = score_, .stars = stars, .type = 1});
}
