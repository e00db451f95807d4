// The home panel of the main menu: creation, its animations, the music switch, and the touch
// and back-key dispatch (the panels' own rules live in scene_menu_panels.cpp).
#include "scenes/home/scene_menu.h"

#include <cstdio>

#include "bridge/quelto_analytics.h"
#include "engine/actions/actions.h"
#include "engine/io/texture_cache.h"
#include "engine/nodes/particles.h"
#include "engine/scene/director.h"
#include "scenes/common/scene_conventions.h"
#include "scenes/home/last_page_ribbon.h"
#include "services/audio/quelto_audio.h"

using namespace engine;

NOLU_REGISTER_SCENE(SceneMenu);

namespace {

// The "internal/" pictures are made straight from their files, without the resource lookup.
SpritePtr spriteFromFile(const std::string& path) {
  auto sprite = Sprite::create(path);
  // An empty sprite stands in for a picture that cannot be loaded, because the callers use the
  // result without a null check.
  return sprite ? sprite : Sprite::create();
}

std::string iconPath(int index) {
  char path[64];
  std::snprintf(path, sizeof path, "internal/MoreApps/IconMore%d.png", index + 1);
  return path;
}

// Puts the node in the list that will be added to the scene and returns a plain pointer for the
// member. The pointer owns nothing: the list, and later the scene, keep the node alive.
template <class T>
T* keep(const std::shared_ptr<T>& node, std::vector<NodePtr>& order) {
  order.push_back(node);
  return node.get();
}

}  // namespace

ScenePtr SceneMenu::scene() { return scenes::makeScene<SceneMenu>(); }

bool SceneMenu::init() {
  if (!Layer::init()) return false;
  QueltoAnalytics::logScreen("SceneMenu");
  // Every touch-began must reach the handler: it stores the location even while frozen.
  scenes::listenToTouches(this);
  scenes::listenToKeys(this, scenes::KeyEvents::ReleasedOnly);

  // The home panel first, then the panels over it (z-order 2), each added as it is built.
  buildHomePanel();
  buildGameChooser();
  buildPageChooser();
  buildExitDialog();

  changeBtnAktif(kHome);
  changeStory(home::pageToOpenOn());
  background_->setTag(1);
  title_->setTag(3);
  // The hero first hops after 3 seconds and then every 6, as the second delay of one round is
  // followed by the first delay of the next.
  background_->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(3), CallFunc::create([this] { playAnimCharaA(); }),
                        DelayTime::create(3)})));
  // Must come after the panels are built, since it places the glows on the preview of the selected
  // page.
  playOpening();
  return true;
}

void SceneMenu::buildHomePanel() {
  auto moreIcon = spriteFromFile(iconPath(0));
  auto moreButton = spriteFromFile("internal/MoreApps/ButtonMoreStories.png");
  moreIcon->setPosition(70, 85);
  moreButton->setPosition(70, 80);
  moreIcon->setScale(0);
  moreButton->setScale(0);
  moreButton->runAction(Sequence::create(
      {DelayTime::create(0.5f), EaseBackOut::create(ScaleTo::create(0.5f, 0.6f))}));
  moreIcon->runAction(Sequence::create(
      {DelayTime::create(0.5f), EaseBackOut::create(ScaleTo::create(0.5f, 0.65f))}));
  iconIndex_ = 0;
  // The name is the key by which the timer is cancelled when the scene is left, so it has to match
  // the unschedule calls.
  schedule([this](float dt) { gantiIcon(dt); }, 1.0f, "gantiIcon");

  auto background = scenes::sprite("BackgroundMenu.jpg");
  auto title = scenes::sprite("Title.png");
  auto play = scenes::sprite("ButtonBermain.png");
  auto story = scenes::sprite("ButtonCerita.png");
  auto logo = scenes::sprite("LogoNolu.png");
  auto hero = scenes::sprite("CharaA.png");
  auto parents = scenes::sprite("ButtonKhususOrangTua.png");
  background->setPosition(512, 384);
  hero->setPosition(240, 284);
  title->setPosition(617, 630);
  play->setPosition(832, 330);
  story->setPosition(582, 330);
  logo->setPosition(80, 725);
  parents->setPosition(885, 825);
  moreIcon->setName("IconMore");
  moreButton->setName("ButtonMoreStories");
  background->setName("BackgroundMenu");
  title->setName("Title");
  play->setName("ButtonBermain");
  story->setName("ButtonCerita");
  logo->setName("LogoNolu");
  hero->setName("CharaA");
  parents->setName("ButtonKhususOrangTua");

  // The order of the two states matters: index 0 is on and index 1 is off, here and in
  // ButtonMusikCallback.
  auto stateOn = ImageButton::create(scenes::sprite("ButtonMusicOn.png"),
                                     scenes::sprite("ButtonMusicOn.png"), nullptr);
  auto stateOff = ImageButton::create(scenes::sprite("ButtonMusicOff.png"),
                                      scenes::sprite("ButtonMusicOff.png"), nullptr);
  auto music = ToggleButton::create([this](Node* sender) { ButtonMusikCallback(sender); },
                                    {stateOn, stateOff});
  if (!QueltoAudio::isMusicEnabled()) music->setSelectedIndex(1);
  music->setEnabled(true);
  music->setPosition(725, 725);
  music->setName("ButtonMusic");
  auto musicMenu = Menu::create({music});
  musicMenu->setPosition(0, 0);
  music->setScale(0);
  music->runAction(Sequence::create(
      {DelayTime::create(0.5f), EaseBackOut::create(ScaleTo::create(0.5f, 0.75f))}));
  // The button starts at y 825 and drops by 100 to 725, level with the logo and the music switch.
  parents->runAction(Sequence::create(
      {DelayTime::create(0.5f), EaseBounceOut::create(MoveBy::create(0.5f, Vec2(0, -100)))}));

  // All nodes get z-order 0, so the order of this list decides what is drawn on top. The
  // background must stay first, although the more-stories pictures are created before it.
  std::vector<NodePtr> order;
  background_ = keep(background, order);
  hero_ = keep(hero, order);
  title_ = keep(title, order);
  playButton_ = keep(play, order);
  storyButton_ = keep(story, order);
  keep(logo, order);
  moreIcon_ = keep(moreIcon, order);
  moreButton_ = keep(moreButton, order);
  keep(musicMenu, order);
  parentsButton_ = keep(parents, order);
  musicSwitch_ = music.get();
  for (auto& node : order) addChild(node, 0);
}

void SceneMenu::playOpening() {
  // Touches and the back key stay frozen for the first half second, until afterOpening releases
  // them; the title then gives its first bounce.
  runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([this] { afterOpening(); }),
                              CallFunc::create([this] { aniTitle(); })}));
  Vec2 selected = previews_[selectedPage_]->position();
  glowA_->setPosition(selected);
  glowB_->setPosition(selected);
  // The glows turn in opposite directions at different speeds, 36 and 72 degrees a second.
  glowA_->runAction(RepeatForever::create(RotateBy::create(10, 360)));
  glowB_->runAction(RepeatForever::create(RotateBy::create(5, -360)));
}

void SceneMenu::afterOpening() {
  frozen_ = false;
  // The three moves add up to zero (50 - 100 + 50 across, -40 + 0 + 40 down and up), so the title
  // is back where it started after each 10 second round and does not wander off.
  title_->runAction(RepeatForever::create(Sequence::create({
      MoveBy::create(2.5f, Vec2(50, -40)),
      MoveBy::create(5, Vec2(-100, 0)),
      MoveBy::create(2.5f, Vec2(50, 40)),
  })));
}

void SceneMenu::aniTitle() {
  if (!titleReady_) return;
  titleReady_ = false;
  QueltoAudio::playEffect("sfx/title", false, false);
  title_->runAction(Sequence::create(
      {ScaleTo::create(1, 1.2f), EaseBounceOut::create(ScaleTo::create(0.75f, 1.0f))}));
  cancelPendingTitleEnd();
  pendingTitleEnd_ =
      Sequence::create({DelayTime::create(1.9f), CallFunc::create([this] { bTitleEnd(); })});
  title_->runAction(pendingTitleEnd_);

  auto burst = Particles::create(ParticlePreset::Explosion, 100);
  burst->setTexture(TextureCache::instance().addImage("gfx/SplashStar.png"));
  burst->setDuration(0.5f);
  burst->setBlendAdditive(true);
  burst->setStartSpin(360);
  burst->setTangentialAccel(100);
  burst->setPosVar(Vec2(30, 10));
  burst->setSpeed(100);
  burst->setSpeedVar(150);
  burst->setLife(0.8f);
  burst->setAutoRemoveOnFinish(true);
  // The first burst belongs to the opening, when there may have been no touch yet, so it sits on
  // the title. Later runs come from a tap on the title and burst under the finger.
  if (burstPlacement_ == 1) {
    burst->setPosition(title_->position());
    burstPlacement_ = 2;
  } else {
    burst->setPosition(lastTouch_);
  }
  addChild(burst);
}

void SceneMenu::bTitleEnd() {
  titleReady_ = true;
  QueltoAudio::playMainTheme();
}

// Called by the timer in init and by a tap on the hero. While heroReady_ is false further calls do
// nothing, so hops and voices do not pile up; the two moves cancel out and leave the hero in
// place.
void SceneMenu::playAnimCharaA() {
  if (!heroReady_) return;
  QueltoAudio::playEffect("sfx/10Bayuseta", false, false);
  heroReady_ = false;
  hero_->runAction(
      Sequence::create({MoveBy::create(0.5f, Vec2(0, -20)), MoveBy::create(0.5f, Vec2(0, 20)),
                        CallFunc::create([this] { bCharaAFinish(); })}));
}

void SceneMenu::bCharaAFinish() { heroReady_ = true; }

void SceneMenu::gantiIcon(float) {
  // Cycles through 0, 1 and 2; after index 2, (2 + 1) % 3 gives 0 and the first icon returns.
  iconIndex_ = (iconIndex_ + 1) % 3;
  moreIcon_->initWithFile(iconPath(iconIndex_));
}

void SceneMenu::ButtonMusikCallback(Node*) {
  if (activePanel_ != kHome) {
    // The switch lies under an open panel: its tap changes nothing, so its picture must not
    // change either, or it would show the wrong state once the panel closes.
    musicSwitch_->setSelectedIndex(QueltoAudio::isMusicEnabled() ? 0 : 1);
    return;
  }
  QueltoAudio::playEffect("sfx/touch", false, false);
  // The switch has already moved to its new state here, so index 1 means that the music has just
  // been turned off.
  if (musicSwitch_->selectedIndex() == 1) {
    QueltoAudio::setMusicEnabled(false);
    if (QueltoAudio::isBackgroundMusicPlaying()) QueltoAudio::stopBackgroundMusic();
  } else {
    QueltoAudio::setMusicEnabled(true);
    // A theme that is already playing is left alone rather than started again from the beginning.
    if (!QueltoAudio::isBackgroundMusicPlaying())
      QueltoAudio::playBackgroundMusic("sfx/theme", true);
  }
}

void SceneMenu::cancelPendingTitleEnd() {
  if (pendingTitleEnd_) title_->stopAction(pendingTitleEnd_.get());
}

bool SceneMenu::onTouchBegan(Touch* touch, Event*) {
  Vec2 location = touch->getLocation();
  // Stored before any dispatch, because aniTitle places its burst here.
  lastTouch_ = location;
  if (frozen_) return false;
  switch (activePanel_) {
    case kHome:
      touchBeganOnHome(location);
      break;
    case kGames:
      touchBeganOnGames(location);
      break;
    case kPages:
      touchBeganOnPages(location);
      break;
    case kExit:
      touchBeganOnExit(location);
      break;
  }
  return true;
}

// The first hit wins, so the buttons take precedence over the title and the hero where they
// overlap. Play and story only bounce and set pressed_ here; their panels open in
// touchEndedOnHome, when the finger lifts over a button. The parents' and more-stories buttons act
// on the touch itself.
void SceneMenu::touchBeganOnHome(Vec2 location) {
  auto touchSound = [] { QueltoAudio::playEffect("sfx/touch", false, false); };
  if (hits(playButton_, location)) {
    // The effects are stopped before the click is played, or the click would be cut off as well.
    QueltoAudio::stopAllEffects();
    touchSound();
    cancelPendingTitleEnd();
    playButton_->runAction(scenes::buttonBounce());
    pressed_ = true;
  } else if (hits(storyButton_, location)) {
    // Selects the last opened page again, whatever was selected in the chooser before.
    changeStory(home::pageToOpenOn());
    cancelPendingTitleEnd();
    QueltoAudio::stopAllEffects();
    touchSound();
    storyButton_->runAction(scenes::buttonBounce());
    pressed_ = true;
  } else if (hits(parentsButton_, location)) {
    // Freezing keeps other touches and the back key out while the bounce runs; showForParents
    // follows at its end.
    frozen_ = true;
    cancelPendingTitleEnd();
    QueltoAudio::stopAllEffects();
    touchSound();
    parentsButton_->runAction(scenes::buttonBounce([this] { showForParents(); }));
  } else if (hits(moreButton_, location)) {
    if (!startLeaving()) return;
    frozen_ = true;
    stopAllActions();
    // This also drops the pending bTitleEnd, so the main theme is called for directly below.
    title_->stopAllActions();
    QueltoAudio::stopAllEffects();
    QueltoAudio::playMainTheme();
    touchSound();
    for (Sprite* node : {moreIcon_, moreButton_}) {
      node->runAction(Sequence::create({ScaleTo::create(0.1f, 0.55f), ScaleTo::create(0.1f, 0.6f),
                                        ScaleTo::create(0.1f, 0.55f), ScaleTo::create(0.1f, 0.6f),
                                        ScaleTo::create(0.1f, 0.55f)}));
    }
    unschedule("gantiIcon");
    scenes::replaceScene("SceneMore", TransitionKind::Fade, 0.35f);
  } else if (titleReady_ && hits(title_, location)) {
    aniTitle();
    pressed_ = true;
  } else if (hits(hero_, location)) {
    playAnimCharaA();
  }
}

void SceneMenu::onTouchMoved(Touch*, Event*) {}

void SceneMenu::onTouchEnded(Touch* touch, Event*) {
  if (!pressed_) return;
  // The press may have cancelled the bTitleEnd that would have called for the theme, so the
  // release does it.
  QueltoAudio::playMainTheme();
  Vec2 location = touch->getLocation();
  switch (activePanel_) {
    case kHome:
      touchEndedOnHome(location);
      break;
    case kGames:
      touchEndedOnGames(location);
      break;
    case kPages:
      touchEndedOnPages(location);
      break;
    case kExit:
      touchEndedOnExit(location);
      break;
  }
}

void SceneMenu::touchEndedOnHome(Vec2 location) {
  // Where the finger lifts decides which panel opens; a release away from both buttons opens none.
  if (hits(playButton_, location)) {
    openGameChooser();
    pressed_ = false;
  } else if (hits(storyButton_, location)) {
    openPageChooser();
    pressed_ = false;
  }
}

void SceneMenu::onKeyReleased(KeyCode key, Event*) {
  if (key != KeyCode::Back || frozen_) return;
  // Further back keys and touches are ignored for a second, so one press closes or opens just one
  // panel.
  frozen_ = true;
  runAction(
      Sequence::create({DelayTime::create(1.0f), CallFunc::create([this] { frozen_ = false; })}));
  QueltoAudio::stopAllEffects();
  QueltoAudio::playEffect("sfx/touch", false, false);
  cancelPendingTitleEnd();
  // Cancelling alone would leave titleReady_ false and the title deaf to taps, so the end is
  // carried out at once.
  bTitleEnd();
  // Back on the home panel asks before leaving, and Back on the exit dialog returns to the home
  // panel.
  switch (activePanel_) {
    case kHome:
      openExitDialog();
      break;
    case kGames:
      closePanel(gameRoot_);
      break;
    case kPages:
      closePanel(pageRoot_);
      break;
    case kExit:
      closePanel(exitRoot_);
      break;
  }
}

void SceneMenu::showForParents() {
  // The panel is tested first, so that a call refused for an open panel does not use up the single
  // leaving granted by startLeaving.
  if (activePanel_ != kHome || !startLeaving()) return;
  unschedule("gantiIcon");
  // The hero's timed hop may have started its voice during the bounce; it must not play on over
  // the parental gate.
  QueltoAudio::stopAllEffects();
  scenes::replaceScene("ScenePersetujuan", TransitionKind::Fade, 0.5f);
}
