/*
 * Runs a memory game through several boards. resetPlay() deals a board and bukaSemua() shows all
 * cards for a moment; then each touch turns one card, and the second of a pair leads to
 * cekKartu(). That marks the pair as found or turns both back, and a full board leads to the next
 * stage or, after the last, to afterClosing(). touchEnabled_ is the lock for all this: it is off
 * from each accepted touch until the animation it started has ended. cardState_ holds 0 for a
 * closed card, 1 for one just turned and 2 for a found one.
 */
#include "scenes/games/scene_game04.h"

#include <cstdlib>

#include "bridge/quelto_analytics.h"
#include "scenes/common/scene_conventions.h"
#include "scenes/games/card_turn.h"
#include "scenes/games/game_nodes.h"
#include "scenes/games/game_stars.h"
#include "scenes/games/game_texts.h"
#include "services/audio/quelto_audio.h"
#include "services/userdata/parent_options.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::FiniteActionPtr;
using engine::Sequence;
using engine::Vec2;

NOLU_REGISTER_SCENE(SceneGame04);

namespace {

constexpr games::WayOut kWayOut{.seconds = 1,
                                .toResult = engine::TransitionKind::TilesBottomLeftToTopRight,
                                .musicBeforeEffects = true,
                                .ringForResult = true};

}  // namespace

engine::ScenePtr SceneGame04::scene() { return scenes::makeScene<SceneGame04>(); }

bool SceneGame04::init() {
  if (!Layer::init()) return false;
  QueltoAnalytics::logScreen("SceneGame04");
  // Read once here; it decides in afterClosing() how the stars are given.
  relaxed_ = ParentOptions::relaxedPlay();
  for (int i = 0; i < games::kCardPictures; ++i) pictureFiles_[i] = games::kCardPictureFiles[i];

  scenes::addSprite(this, "BackgroundNotif.jpg", "BackgroundNotif", Vec2(512, 384));
  engine::Sprite* timerPanel =
      scenes::addSprite(this, "PanelTimer.png", "PanelTimer", Vec2(520, 712));
  engine::Sprite* scorePanel =
      scenes::addSprite(this, "PanelScore.png", "PanelScore", Vec2(854, 712));

  auto timerLabel = games::panelLabel(games::minutesSeconds(0), engine::TextHAlign::Left);
  timerLabel->setPosition(135, 30);
  timerLabel->setName("Timer");
  timerPanel->addChild(timerLabel);
  timerLabel_ = timerLabel.get();
  auto scoreLabel = games::panelLabel("0000", engine::TextHAlign::Right);
  scoreLabel->setPosition(115, 30);
  scoreLabel->setName("Score");
  scorePanel->addChild(scoreLabel);
  scoreLabel_ = scoreLabel.get();

  homeButton_ = games::addHomeButton(
      this, Vec2(50, 718), [this](engine::Node* sender) { defaultButtonCallback(sender); });

  playOpening();
  scenes::listenToTouches(this);
  scenes::listenToKeys(this);
  pictureCount_ = games::kCardPictures;
  return true;
}

// The clock starts together with the 1 s wait before the first deal and runs on through all
// stages, so waiting and preview time count as well.
void SceneGame04::playOpening() {
  if (QueltoAudio::isMusicEnabled()) QueltoAudio::playBackgroundMusic("sfx/theme_play", true);
  stage_ = 1;
  elapsedSeconds_ = 0;
  score_ = 0;
  wrongPairs_ = 0;
  touchEnabled_ = false;
  runAction(scenes::waitThen(1, [this] { resetPlay(); }));
  schedule([this](float dt) { updateTimer(dt); }, 1.0f, "updateTimer");
}

engine::Node* SceneGame04::card(int index) const { return getChildByTag(kFirstCardTag + index); }

// Deals the board of stage_, which counts from 1. cardCount_ must be set before randomPosisi(),
// which also needs the picture order from randomGambar(); bukaSemua() comes last because it turns
// the new cards.
void SceneGame04::resetPlay() {
  const games::MemoryBoard& board = games::kMemoryBoards[stage_ - 1];
  cardCount_ = board.cards;
  cardScale_ = board.cardScale;
  randomGambar();
  randomPosisi();
  // Clears every possible card tag, as the last board may have had another number of cards.
  for (int tag = kFirstCardTag; tag < kFirstCardTag + games::kMaxCards; ++tag) {
    if (engine::Node* old = getChildByTag(tag)) old->removeFromParent();
  }
  for (int i = 0; i < cardCount_; ++i) {
    auto back = scenes::sprite("SceneGame04/KartuTertutup.png");
    back->setTag(kFirstCardTag + i);
    back->setName("Card" + std::to_string(i + 1));
    back->setPosition(games::cardPosition(board, i));
    back->setScale(cardScale_);
    addChild(back);
    cardState_[i] = 0;
  }
  cardsTurned_ = 0;
  bukaSemua();
}

// Puts all pictures in random order by drawing each entry again until it is unique. The first
// cardCount_ / 2 entries are the ones used on the board.
void SceneGame04::randomGambar() {
  // Needed before each deal: with the full old order still there, the only unique value for each
  // entry would be its old one, and the order would never change.
  pictureOrder_.fill(-1);
  for (int i = 0; i < games::kCardPictures; ++i) {
    do {
      pictureOrder_[i] = static_cast<int>(lrand48() % games::kCardPictures);
    } while (isBeda(i));
  }
}

// True when another entry already has the picture of entry i. Entries not drawn yet hold -1 and
// match no draw.
bool SceneGame04::isBeda(int i) const {
  for (int j = 0; j < games::kCardPictures; ++j) {
    if (j != i && pictureOrder_[j] == pictureOrder_[i]) return true;
  }
  return false;
}

// Puts two copies of each chosen picture on free places. cardCount_ must be even: 6 cards take 3
// pictures, and an odd one would keep -1, which is no valid index into pictureFiles_.
void SceneGame04::randomPosisi() {
  for (int i = 0; i < cardCount_; ++i) pictureAtCard_[i] = -1;
  for (int i = 0; i < cardCount_ / 2; ++i) {
    for (int copy = 0; copy < 2; ++copy) {
      int k;
      do {
        k = static_cast<int>(lrand48() % cardCount_);
      } while (pictureAtCard_[k] != -1);
      pictureAtCard_[k] = pictureOrder_[i];
    }
  }
}

// Shows every card for 2 s at the start of a board, with touches locked.
void SceneGame04::bukaSemua() {
  touchEnabled_ = false;
  for (int i = 0; i < cardCount_; ++i) {
    engine::Node* c = card(i);
    float y = c->scaleY();
    // The cast keeps the fraction, so the cards turn one after another: with 4 cards they start at
    // 0, 0.25, 0.5 and 0.75 s. Whole-number division would start them all at once.
    std::vector<FiniteActionPtr> steps{DelayTime::create(static_cast<float>(i) / cardCount_)};
    for (auto& step : games::cardTurn(cardScale_, y, [this, c] { pasangGambarWithParam(c); })) {
      steps.push_back(step);
    }
    steps.push_back(DelayTime::create(2));
    // The same callback serves both turns, because it puts the picture on a closed card and takes
    // it off an open one.
    for (auto& step : games::cardTurn(cardScale_, y, [this, c] { pasangGambarWithParam(c); })) {
      steps.push_back(step);
    }
    c->runAction(Sequence::create(std::move(steps)));
  }
  runAction(scenes::waitThen(3, [this] { bKartuFinish(); }));
}

// Switches a card between closed and open; having children is what makes it open. The card's tag
// gives its index, so the tags must stay in step with pictureAtCard_.
void SceneGame04::pasangGambarWithParam(engine::Node* c) {
  if (!c->children().empty()) {
    c->removeAllChildren();
    return;
  }
  int index = c->tag() - kFirstCardTag;
  Vec2 centre(c->contentSize().width / 2, c->contentSize().height / 2);
  auto face = scenes::sprite("SceneGame04/KartuTerbuka.png");
  face->setName("KartuTerbuka");
  face->setPosition(centre);
  const std::string& file = pictureFiles_[pictureAtCard_[index]];
  auto picture = games::fileSprite(file);
  picture->setName(scenes::pictureName(file));
  picture->setPosition(centre);
  c->addChild(face);
  c->addChild(picture);
}

// Reads currentCard_ only when the turn calls it. The touch lock keeps another card from taking
// its place before then.
void SceneGame04::pasangGambar() { pasangGambarWithParam(card(currentCard_)); }

// Takes the card's position as its centre and uses its present scale; the edges do not count. A
// card 200 wide at scale 0.5 and x 300 is hit between 250 and 350.
bool SceneGame04::isTouches(const engine::Node* c, Vec2 point) const {
  float halfW = c->contentSize().width * c->scaleX() / 2;
  float halfH = c->contentSize().height * c->scaleY() / 2;
  Vec2 p = c->position();
  return point.x > p.x - halfW && point.x < p.x + halfW && point.y > p.y - halfH &&
         point.y < p.y + halfH;
}

bool SceneGame04::onTouchBegan(engine::Touch* touch, engine::Event*) {
  Vec2 location = touch->getLocation();
  if (!touchEnabled_) return true;
  for (int i = 0; i < cardCount_; ++i) {
    engine::Node* c = card(i);
    // Only closed cards react, so the first card of a pair can't be picked again as its own
    // partner.
    if (!c || !isTouches(c, location) || cardState_[i] != 0) continue;
    touchEnabled_ = false;
    currentCard_ = i;
    cardState_[i] = 1;
    if (cardsTurned_ == 0) {
      firstCard_ = i;
    } else {
      secondCard_ = i;
    }
    ++cardsTurned_;
    // Fixed now and copied into the callback below, which runs after the turn.
    bool second = cardsTurned_ == 2;
    std::vector<FiniteActionPtr> steps{CallFunc::create([this] { sKartu(); })};
    for (auto& step : games::cardTurn(cardScale_, c->scaleY(), [this] { pasangGambar(); })) {
      steps.push_back(step);
    }
    // The short wait leaves the picture in view before the pair is judged or the next touch is let
    // in.
    steps.push_back(DelayTime::create(0.3f));
    steps.push_back(CallFunc::create([this, second] {
      if (second) {
        cekKartu();
      } else {
        bKartuFinish();
      }
    }));
    c->runAction(Sequence::create(std::move(steps)));
    break;
  }
  return true;
}

// Judges the two turned cards. cardsTurned_ goes back to 0 first, so in every case the next touch
// starts a new pair.
void SceneGame04::cekKartu() {
  cardsTurned_ = 0;
  if (pictureAtCard_[firstCard_] == pictureAtCard_[secondCard_]) {
    cardState_[firstCard_] = 2;
    cardState_[secondCard_] = 2;
    sBenar();
    if (!cekMenang()) {
      bKartuFinish();
    } else if (stage_ == games::kMemoryStages) {
      unschedule("updateTimer");
      exitReason_ = games::ExitReason::Result;
      afterClosing();
    } else {
      ++stage_;
      // Touches stay locked here; bKartuFinish() opens them only after the preview of the new
      // board.
      resetPlay();
    }
    return;
  }
  cardState_[firstCard_] = 0;
  cardState_[secondCard_] = 0;
  ++wrongPairs_;
  QueltoAudio::playEffect("sfx/kartu_back", false, false);
  engine::Node* first = card(firstCard_);
  engine::Node* second = card(secondCard_);
  std::vector<FiniteActionPtr> firstSteps{CallFunc::create([this] { sKartu(); })};
  for (auto& step : games::cardTurn(cardScale_, first->scaleY(), [this] { hapusGambar1(); })) {
    firstSteps.push_back(step);
  }
  first->runAction(Sequence::create(std::move(firstSteps)));
  auto secondSteps = games::cardTurn(cardScale_, second->scaleY(), [this] { hapusGambar2(); });
  // Only the second card's turn opens the lock. hapusGambar1() and hapusGambar2() look up their
  // cards late, so no new pair may replace firstCard_ and secondCard_ before that.
  secondSteps.push_back(CallFunc::create([this] { bKartuFinish(); }));
  second->runAction(Sequence::create(std::move(secondSteps)));
}

// Looks only at the cards of the present board; entries beyond cardCount_ may be left from another
// stage.
bool SceneGame04::cekMenang() const {
  for (int i = 0; i < cardCount_; ++i) {
    if (cardState_[i] != 2) return false;
  }
  return true;
}

// Adds the points as well as playing the sound, so it must run once for each pair: a board of 6
// cards brings 30 points.
void SceneGame04::sBenar() {
  score_ += 10;
  QueltoAudio::playEffect("sfx/star", false, false);
  scoreLabel_->setString(games::paddedScore(score_));
}

void SceneGame04::sKartu() { QueltoAudio::playEffect("sfx/kartu", false, false); }

void SceneGame04::hapusGambar1() { card(firstCard_)->removeAllChildren(); }

void SceneGame04::hapusGambar2() { card(secondCard_)->removeAllChildren(); }

void SceneGame04::bKartuFinish() { touchEnabled_ = true; }

// Adds one per call and ignores the time passed in, relying on the 1 s schedule. It is stopped
// after the last board only, not between stages.
void SceneGame04::updateTimer(float) {
  ++elapsedSeconds_;
  timerLabel_->setString(games::minutesSeconds(elapsedSeconds_));
}

void SceneGame04::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key == engine::KeyCode::Back) defaultButtonCallback(homeButton_);
}

// Home and the Back key both end here; setting Menu keeps an unfinished game from being passed on
// as a result.
void SceneGame04::defaultButtonCallback(engine::Node* sender) {
  QueltoAudio::playEffect("sfx/touch", false, false);
  if (sender != homeButton_) return;
  exitReason_ = games::ExitReason::Menu;
  homeButton_->runAction(scenes::buttonBounce([this] { afterClosing(); }));
}

// Relaxed play rates the number of wrong pairs, so a slow child loses nothing; otherwise the time
// on the clock decides.
void SceneGame04::afterClosing() {
  const int stars =
      relaxed_ ? games::starsFromWrongPairs(wrongPairs_) : games::starsFromElapsed(elapsedSeconds_);
  exit_.leave(*this, kWayOut, exitReason_, {.game = 4, .score = score_, .stars = stars, .type = 1});
}
