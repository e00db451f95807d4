/*
 * Runs the puzzle as a chain of button presses, animations and touches. init() builds the nodes,
 * then playOpening() presses the chooser in code, which lowers the count buttons. Pressing one of
 * them runs chooseCount(), whose bounce ends in reset(): it shuffles the pieces into the tray
 * slots and clears the counters. The touch handlers then drag one piece at a time, and each right
 * drop ends in cekSelesai(), which leaves for the result once every piece lies on its target.
 * While buttonsReady_ is false, Home is the only button that reacts.
 */
#include "scenes/games/scene_game02.h"

#include <cstdlib>

#include "bridge/quelto_analytics.h"
#include "scenes/common/hit_areas.h"
#include "scenes/common/scene_conventions.h"
#include "scenes/games/game_nodes.h"
#include "scenes/games/game_stars.h"
#include "services/audio/quelto_audio.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::EaseBackIn;
using engine::EaseBackOut;
using engine::FadeIn;
using engine::FadeOut;
using engine::MoveBy;
using engine::MoveTo;
using engine::RotateBy;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;
using engine::Vec2;

NOLU_REGISTER_SCENE(SceneGame02);

namespace {

// All count buttons wait on this one spot above the board. With kDrop, the 2-piece button comes
// down to y 838 - 250 = 588 and the 16-piece button to 838 - 650 = 188.
constexpr Vec2 kParkedButton(954, 838);
// Per count button (2, 4, 6, 9, 16 pieces): how far it drops when the chooser opens, and its
// delays when the chooser opens and closes.
constexpr std::array<float, games::kPuzzleLevels> kDrop{250, 350, 450, 550, 650};
// toggleChooser() takes the end of the last button as the end of the whole animation, so the last
// delay must stay the longest, here and in kCloseDelay.
constexpr std::array<float, games::kPuzzleLevels> kOpenDelay{0, 0.2f, 0.4f, 0.5f, 0.8f};
constexpr std::array<float, games::kPuzzleLevels> kCloseDelay{0, 0.2f, 0.4f, 0.6f, 0.8f};
// Below kFirstPieceTag, so the sweep over the piece tags in reset() does not remove the help
// picture.
constexpr int kHelpTag = 20;
constexpr games::WayOut kWayOut{.seconds = 0.5f,
                                .toResult = engine::TransitionKind::TilesTopRightToBottomLeft};

}  // namespace

engine::ScenePtr SceneGame02::scene() { return scenes::makeScene<SceneGame02>(); }

// Builds the fixed nodes once; the members are plain pointers into the node tree and own nothing.
// playOpening() has to come after the menu is built, because it presses the chooser and so moves
// the panel and the count buttons.
bool SceneGame02::init() {
  if (!Layer::init()) return false;
  QueltoAnalytics::logScreen("SceneGame02");

  scenes::addSprite(this, "BackgroundNotif.jpg", "BackgroundNotif", Vec2(512, 384));
  // The board panel is opaque: the level's outline lies on it, or the child would not see where
  // the pieces go.
  board_ = scenes::addSprite(this, "SceneGame02/PanelPlay.png", "PanelPlay", Vec2(512, 441));
  board_->setVisible(false);
  const auto& levels = games::puzzleLevels();
  for (int l = 0; l < games::kPuzzleLevels; ++l) {
    outlines_[l] = scenes::addSprite(this, levels[l].outline, "Outline" + std::to_string(l + 1),
                                     Vec2(512, 441));
    outlines_[l]->setVisible(false);
  }
  chooserPanel_ = scenes::addSprite(this, "SceneGame02/PanelButtonPuzzle.png", "PanelButtonPuzzle",
                                    Vec2(954, 387), 2);
  // Transparent rather than invisible, because the chooser shows and hides the panel with FadeIn
  // and FadeOut.
  chooserPanel_->setOpacity(0);
  help_ = scenes::addSprite(this, "SceneGame02/Help.png", "Help", Vec2(680, 420));
  help_->setTag(kHelpTag);
  // The three moves add up to zero (-120 + 240 - 120), so the help swings around its place and
  // does not drift as the loop repeats.
  help_->runAction(engine::RepeatForever::create(Sequence::create({
      MoveBy::create(1, Vec2(0, -120)),
      MoveBy::create(2, Vec2(0, 240)),
      MoveBy::create(1, Vec2(0, -120)),
  })));

  auto callback = [this](engine::Node* sender) { defaultButtonCallback(sender); };
  auto makeButton = [&callback](const std::string& name, Vec2 pos) {
    auto button =
        engine::ImageButton::create(scenes::sprite(name), scenes::sprite(name), nullptr, callback);
    button->setName(scenes::pictureName(name));
    button->setPosition(pos);
    return button;
  };
  auto home = makeButton("ButtonHome.png", Vec2(70, 708));
  auto chooser = makeButton("SceneGame02/ButtonPilihJumlahPuzzle.png", Vec2(954, 708));
  std::vector<engine::MenuItemPtr> items{home};
  // The buttons enter the menu from 16 pieces down to 2, but countButtons_ is filled by level
  // index, so the menu order does not affect which level a button stands for.
  for (int l = games::kPuzzleLevels - 1; l >= 0; --l) {
    auto count = makeButton(levels[l].countButton, kParkedButton);
    countButtons_[l] = count.get();
    items.push_back(count);
  }
  items.push_back(chooser);
  homeButton_ = home.get();
  chooserButton_ = chooser.get();
  auto menu = engine::Menu::create(items);
  menu->setPosition(0, 0);
  addChild(menu, 2);

  scenes::listenToTouches(this);
  scenes::listenToKeys(this);
  playOpening();
  return true;
}

// Sets the state toggleChooser() relies on, closed and ready, before the last line opens the
// chooser by the same path as a tap. Level 1 with 2 pieces is only a valid starting value; no
// piece exists until a count is chosen.
void SceneGame02::playOpening() {
  if (QueltoAudio::isMusicEnabled()) QueltoAudio::playBackgroundMusic("sfx/theme_play", true);
  exitReason_ = games::ExitReason::Menu;
  chooserOpen_ = 0;
  buttonsReady_ = true;
  trayScale_ = 0.4f;
  picks_ = 0;
  correctDrops_ = 0;
  level_ = 1;
  pieceCount_ = 2;
  defaultButtonCallback(chooserButton_);
}

// Home is handled before the buttonsReady_ check, so the child can leave even while the chooser is
// moving. Count button index l stands for level l + 1.
void SceneGame02::defaultButtonCallback(engine::Node* sender) {
  if (sender == homeButton_) {
    QueltoAudio::playEffect("sfx/touch", false, false);
    homeButton_->runAction(scenes::buttonBounce([this] { afterClosing(); }));
    return;
  }
  if (!buttonsReady_) return;
  if (sender == chooserButton_) {
    toggleChooser();
    return;
  }
  for (int l = 0; l < games::kPuzzleLevels; ++l) {
    if (sender == countButtons_[l]) chooseCount(countButtons_[l], l + 1);
  }
}

// Opens or closes the chooser. The moves and the rotation are relative, so a second run before the
// first has ended would leave the buttons in the wrong place; buttonsReady_ stays false until the
// last button arrives.
void SceneGame02::toggleChooser() {
  buttonsReady_ = false;
  QueltoAudio::playEffect("sfx/touch", false, false);
  const bool opening = chooserOpen_ == 0;
  chooserOpen_ = opening ? 1 : 0;
  chooserButton_->runAction(RotateBy::create(0.6f, opening ? -90 : 90));
  chooserPanel_->runAction(opening ? engine::FiniteActionPtr(FadeIn::create(0.5f))
                                   : engine::FiniteActionPtr(FadeOut::create(0.5f)));
  for (int l = 0; l < games::kPuzzleLevels; ++l) {
    auto move = MoveBy::create(0.7f, Vec2(0, opening ? -kDrop[l] : kDrop[l]));
    std::vector<engine::FiniteActionPtr> steps{
        DelayTime::create(opening ? kOpenDelay[l] : kCloseDelay[l]),
        opening ? EaseBackOut::create(move) : EaseBackIn::create(move)};
    // Only the last button reports back: it starts after 0.8 s and moves for 0.7 s, so presses
    // count again after 1.5 s, when the others have already stopped.
    if (l == games::kPuzzleLevels - 1) {
      steps.push_back(CallFunc::create([this] { bButtonPlayFinish(); }));
    }
    countButtons_[l]->runAction(Sequence::create(std::move(steps)));
  }
}

// Starts a new puzzle and puts the chooser away at the same time. chooserOpen_ becomes 0 at once,
// and the later turn by 90 degrees undoes the -90 of the opening, so the next chooser press opens
// it again.
void SceneGame02::chooseCount(engine::MenuItem* button, int level) {
  buttonsReady_ = false;
  QueltoAudio::playEffect("sfx/touch", false, false);
  // The board of the old level stays until the press has bounced: its pieces are still picked
  // up and dropped in that time, by the old level's tables. The new level takes over with the
  // new board.
  button->runAction(scenes::buttonBounce([this, level] {
    level_ = level;
    pieceCount_ = currentLevel().pieces;
    trayScale_ = currentLevel().trayScale;
    afterOpening();
    reset();
    bButtonPlayFinish();
  }));
  chooserPanel_->runAction(FadeOut::create(0.5f));
  chooserOpen_ = 0;
  chooserButton_->runAction(
      Sequence::create({DelayTime::create(0.5f), RotateBy::create(0.6f, 90)}));
  // The buttons go back by an absolute Place while faded out, not by a reverse move. This gives
  // the next opening its exact starting point.
  for (engine::ImageButton* count : countButtons_) {
    count->runAction(
        Sequence::create({DelayTime::create(0.5f), FadeOut::create(0.2f),
                          engine::Place::create(kParkedButton), FadeIn::create(0.2f)}));
  }
}

void SceneGame02::bButtonPlayFinish() { buttonsReady_ = true; }

void SceneGame02::afterOpening() {
  help_->setVisible(false);
  board_->setVisible(true);
}

// Lays out the puzzle for level_, so level_, pieceCount_ and trayScale_ must be set before the
// call. acak() has to run before the pieces are placed, since slotOfPiece_ tells where each one
// goes.
void SceneGame02::reset() {
  picks_ = 0;
  correctDrops_ = 0;
  // Lets go of a piece still held from the old board; otherwise the same finger would go on to
  // move the new piece with that index.
  dragging_ = false;
  acak();
  const games::PuzzleLevel& level = currentLevel();
  setAwalSrc();
  for (engine::Sprite* outline : outlines_) outline->setVisible(false);
  outlines_[level_ - 1]->setVisible(true);
  // Sweeps all possible piece tags, not just pieceCount_ of them: going from 16 pieces to 2 would
  // otherwise leave 14 old ones behind.
  for (int tag = kFirstPieceTag; tag < kFirstPieceTag + games::kMaxPieces; ++tag) {
    if (engine::Node* old = getChildByTag(tag)) old->removeFromParent();
  }
  placed_.fill(false);
  for (int k = 1; k <= pieceCount_; ++k) {
    auto sprite = games::fileSprite(sourceFolder_ + std::to_string(k) + ".png");
    sprite->setScale(trayScale_);
    sprite->setPosition(level.slots[slotOfPiece_[k - 1]]);
    sprite->setTag(kFirstPieceTag + k - 1);
    sprite->setName("Piece" + std::to_string(k));
    addChild(sprite);
  }
  // The drop zones, on the board they belong to.
  board_->removeAllChildren();
  // These areas mirror the level table. onTouchEnded() tests a drop against level.zones itself,
  // not against these nodes.
  for (int k = 1; k <= pieceCount_; ++k) {
    scenes::addHitArea(*board_, "Zone" + std::to_string(k), level.zones[k - 1]);
  }
}

// Gives every piece its own tray slot at random. Slot k goes to a piece j that has none yet: if
// the first draw is 2, slotOfPiece_[2] becomes 0 and that piece lies in the first slot. Only the
// first pieceCount_ entries are valid.
void SceneGame02::acak() {
  for (int k = 0; k < pieceCount_; ++k) slotOfPiece_[k] = -1;
  for (int k = 0; k < pieceCount_; ++k) {
    int j;
    // Ends because at step k only k pieces have a slot, so at least one is still free.
    do {
      j = static_cast<int>(lrand48() % pieceCount_);
    } while (slotOfPiece_[j] != -1);
    slotOfPiece_[j] = k;
  }
}

// Needs the new level_. Level 3 has 6 pieces, so reset() loads 1.png to 6.png from the Puzzle3
// folder.
void SceneGame02::setAwalSrc() {
  sourceFolder_ = "gfx/SceneGame02/Puzzle" + std::to_string(level_) + "/";
}

// Picks up at most one piece. While the help is shown no board has been chosen yet, so touches do
// nothing.
bool SceneGame02::onTouchBegan(engine::Touch* touch, engine::Event*) {
  if (help_->isVisible()) return true;
  Vec2 location = touch->getLocation();
  int taken = -1;
  // The loop does not stop at the first hit: where pieces overlap, the one with the highest index
  // is taken.
  for (int k = 0; k < pieceCount_; ++k) {
    engine::Node* p = piece(k);
    if (p && !placed_[k] && p->position() != currentLevel().targets[k] &&
        engine::hits(p, location)) {
      taken = k;
    }
  }
  if (taken < 0) return true;
  engine::Node* p = piece(taken);
  sAmbil();
  // A piece caught on its way back to the tray follows the finger, not its old path.
  p->stopAllActions();
  p->setLocalZOrder(1);
  // Pieces lie in the tray at trayScale_ and grow to full size in the hand, the size they keep on
  // the board.
  p->runAction(Spawn::create({ScaleTo::create(0.3f, 1), FadeIn::create(0.3f)}));
  dragging_ = true;
  draggedPiece_ = taken;
  // Counts every pick-up, also a repeated one of the same piece. Four pieces with one miss give 5
  // picks and 4 right drops.
  ++picks_;
  return true;
}

void SceneGame02::onTouchMoved(engine::Touch* touch, engine::Event*) {
  if (!dragging_ || help_->isVisible()) return;
  if (engine::Node* p = piece(draggedPiece_)) p->setPosition(touch->getLocation());
}

// Decides the drop by the finger's position, not by the piece's outline. Either way dragging_ is
// cleared first, so later move events leave the piece alone.
void SceneGame02::onTouchEnded(engine::Touch* touch, engine::Event*) {
  if (!dragging_ || help_->isVisible()) return;
  dragging_ = false;
  engine::Node* p = piece(draggedPiece_);
  if (!p) return;
  const games::PuzzleLevel& level = currentLevel();
  if (level.zones[draggedPiece_].contains(touch->getLocation())) {
    sBenar();
    placed_[draggedPiece_] = true;
    Vec2 target = level.targets[draggedPiece_];
    // The move can end a rounding error away from the target; the completion check compares
    // exactly, so the piece is set down on it.
    p->runAction(Sequence::create({MoveTo::create(0.2f, target), engine::Place::create(target),
                                   CallFunc::create([this] { cekSelesai(); })}));
    ++correctDrops_;
    return;
  }
  sSalah();
  // The piece returns to the slot acak() gave it, which stays reserved for it while it is away.
  p->runAction(Spawn::create({MoveTo::create(0.3f, level.slots[slotOfPiece_[draggedPiece_]]),
                              ScaleTo::create(0.3f, trayScale_)}));
}

void SceneGame02::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
  // A touch the system takes away ends like a release, so no piece stays stuck to a finger.
  onTouchEnded(touch, event);
}

void SceneGame02::sAmbil() { QueltoAudio::playEffect("sfx/touch", false, false); }

void SceneGame02::sBenar() { QueltoAudio::playEffect("sfx/star", false, false); }

void SceneGame02::sSalah() { QueltoAudio::playEffect("sfx/salah", false, false); }

// Runs after each rightly dropped piece has landed. A piece still in the tray, in the hand or on
// its way fails the comparison, so only the last arrival gets past the loop.
void SceneGame02::cekSelesai() {
  const games::PuzzleLevel& level = currentLevel();
  for (int k = 0; k < pieceCount_; ++k) {
    engine::Node* p = piece(k);
    if (!p || p->position() != level.targets[k]) return;
  }
  exitReason_ = games::ExitReason::Result;
  // The pause lets the finished picture be seen before the sound and the stars; the scene is left
  // 2 s after the last piece lands.
  runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([this] { sRing(); }),
                              CallFunc::create([this] { showParticle(); }), DelayTime::create(1.5f),
                              CallFunc::create([this] { afterClosing(); })}));
}

void SceneGame02::sRing() { QueltoAudio::playEffect("sfx/starall", false, false); }

void SceneGame02::showParticle() {
  addChild(games::starBurst("gfx/ResultsBintangGold.png", Vec2(512, 384)), 1);
}

void SceneGame02::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key == engine::KeyCode::Back) defaultButtonCallback(homeButton_);
}

// Reached from Home as well as from a finished puzzle; exitReason_ tells the two apart. Leaving
// before any pick-up passes 0 of 0 to starsFromShare().
void SceneGame02::afterClosing() {
  exit_.leave(
      *this, kWayOut, exitReason_,
      {.game = 2, .score = 0, .stars = games::starsFromShare(correctDrops_, picks_), .type = 0});
}
