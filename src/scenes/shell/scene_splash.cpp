/*
 * Runs the launch sequence as a chain of waits: init shows the studio picture and waits,
 * playOpening reveals and animates the title screen, afterOpening pops the star, and playClosing
 * waits before afterClosing changes the scene. Each step schedules or calls the next, so dropping
 * one link stops the launch there. init builds all the sprites at the start and keeps raw pointers
 * to those animated later; the touch listener shares the frozen_ flag with the steps.
 */
#include "scenes/shell/scene_splash.h"

#include "engine/actions/actions.h"
#include "engine/io/texture_cache.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/particles.h"
#include "scenes/common/scene_conventions.h"
#include "services/audio/quelto_audio.h"

NOLU_REGISTER_SCENE(SceneSplash);

namespace {

constexpr const char* kStarPicture = "gfx/SplashStar.png";
constexpr const char* kStudioJingle = "sfx/queltoworks";
constexpr const char* kTitleJingle = "sfx/splash_nolu";
constexpr const char* kStarSound = "sfx/splash_star";
constexpr float kStudioScreenSeconds = 4;
constexpr float kMascotDrop = 1024;

}  // namespace

engine::ScenePtr SceneSplash::scene() { return scenes::makeScene<SceneSplash>(); }

SceneSplash::~SceneSplash() = default;

bool SceneSplash::init() {
  if (!Layer::init()) return false;
  starTexture_ = engine::TextureCache::instance().addImage(kStarPicture);
  // Loading the three sounds here keeps that work out of the timed steps that play them.
  for (const char* sound : {kStudioJingle, kTitleJingle, kStarSound}) {
    QueltoAudio::preloadEffect(sound, false);
  }

  auto studio = scenes::sprite("SplashQueltoworks.jpg");
  auto background = scenes::sprite("SplashBackground.jpg");
  auto logo = scenes::sprite("LogoQuelto.png");
  auto title = scenes::sprite("SplashTitle.png");
  auto mascot = scenes::sprite("SplashNolu.png");
  auto barFrame = scenes::sprite("SplashBar.png");
  auto barFill = engine::ProgressBar::create(scenes::sprite("SplashBarFull.png"));
  auto star = scenes::sprite("SplashStar.png");
  studio->setPosition(512, 384);
  background->setPosition(512, 384);
  logo->setPosition(968, 722);
  title->setPosition(624, 471);
  mascot->setPosition(334, 477);
  barFrame->setPosition(512, 159);
  // Midpoint x = 0 with a change rate of 1 across and 0 upwards makes the bar grow from its left
  // edge at full height.
  barFill->setMidpoint({0, 0});
  barFill->setBarChangeRate({1, 0});
  barFill->setPercentage(0);
  barFill->setPosition(512, 224);
  star->setPosition(741, 230);
  studio->setName("SplashQueltoworks");
  background->setName("SplashBackground");
  logo->setName("LogoQuelto");
  title->setName("SplashTitle");
  mascot->setName("SplashNolu");
  barFrame->setName("SplashBar");
  barFill->setName("SplashBarFull");
  star->setName("SplashStar");
  // The studio picture comes last in the list, so it covers the title screen that already stands
  // complete beneath it, until playOpening hides it.
  for (const engine::NodePtr& node : std::initializer_list<engine::NodePtr>{
           background, logo, title, mascot, barFrame, barFill, star, studio}) {
    addChild(node);
  }
  auto menu = engine::Menu::create();
  menu->setPosition(0, 0);
  addChild(menu, 1);
  studio_ = studio.get();
  title_ = title.get();
  mascot_ = mascot.get();
  barFill_ = barFill.get();
  star_ = star.get();

  // The listener gets the address of frozen_, so setting the flag later takes effect without
  // registering again.
  scenes::listenToTouches(this, &frozen_);
  scenes::listenToKeys(this);
  frozen_ = false;
  QueltoAudio::playEffect(kStudioJingle, false, false);
  runAction(scenes::waitThen(kStudioScreenSeconds, [this] { playOpening(); }));
  return true;
}

// Only the first 4 s claim touches (the freeze flag filters the rest); none does anything.
bool SceneSplash::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
void SceneSplash::onTouchMoved(engine::Touch*, engine::Event*) {}
void SceneSplash::onTouchEnded(engine::Touch*, engine::Event*) {}
void SceneSplash::onKeyPressed(engine::KeyCode, engine::Event*) {}
void SceneSplash::onKeyReleased(engine::KeyCode, engine::Event*) {}

void SceneSplash::playOpening() {
  frozen_ = true;
  studio_->setVisible(false);
  QueltoAudio::playEffect(kTitleJingle, false, false);
  star_->setScale(0);
  title_->setScale(0);
  title_->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(1, 1)));
  // Lifts the mascot from y = 477 to 1501, out of sight; the relative move of the same distance
  // brings it back to exactly 477. It starts after 1 s, when the title has finished growing, and
  // lands at 1.75 s.
  mascot_->setPosition(mascot_->position() + engine::Vec2(0, kMascotDrop));
  mascot_->runAction(engine::Sequence::create(
      {engine::DelayTime::create(1),
       engine::EaseBounceOut::create(engine::MoveBy::create(0.75f, {0, -kMascotDrop}))}));
  // The sound and the fill start together at 2 s, and the fill ends at 3.28 s, shortly after
  // afterOpening has begun to pop the star at 3 s.
  barFill_->runAction(engine::Sequence::create({engine::DelayTime::create(2),
                                                engine::CallFunc::create([this] { sStar(); }),
                                                engine::ProgressFromTo::create(1.28f, 0, 100)}));
  runAction(scenes::waitThen(3, [this] { afterOpening(); }));
}

void SceneSplash::afterOpening() {
  star_->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1)));
  auto flowers = engine::Particles::create(engine::ParticlePreset::Flower);
  // The burst lasts as long as the star takes to grow, and uses the star texture in place of the
  // preset's own.
  flowers->setDuration(0.5f);
  flowers->setSpeed(150.5f);
  flowers->setTexture(starTexture_);
  flowers->setPosition(star_->position());
  addChild(flowers);
  playClosing();
}

void SceneSplash::playClosing() {
  // These 3 s leave the finished screen on view; with the 4 s and 3 s before them, the fade starts
  // at 10 s.
  runAction(scenes::waitThen(3, [this] { afterClosing(); }));
}

void SceneSplash::afterClosing() {
  engine::TextureCache::instance().removeTexture(kStarPicture);
  QueltoAudio::unloadEffect(kTitleJingle, false);
  QueltoAudio::unloadEffect(kStudioJingle, false);
  scenes::replaceScene("SceneMenu", engine::TransitionKind::Fade, 1);
}

void SceneSplash::sStar() { QueltoAudio::playEffect(kStarSound, false, false); }
