/*
 * Builds the end screen, plays the closing tune and waits for it as an action on the layer. After
 * the wait the scene either closes itself or starts the theme and a loop in which the figures take
 * turns to speak. Taps share the speaking methods with that loop, and a ready flag for each figure
 * keeps its lines from overlapping. Every way out ends in closeScene, which lets just the first
 * call through.
 */
#include "scenes/story/tamat/scene_tamat.h"

#include "app/custom_var.h"
#include "bridge/quelto_analytics.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "scenes/common/scene_actions.h"
#include "scenes/common/scene_change.h"
#include "scenes/common/scene_factory.h"
#include "scenes/common/scene_input.h"
#include "scenes/common/scene_registry.h"
#include "scenes/common/scene_sprites.h"
#include "scenes/story/tamat/tamat_figures.h"
#include "scenes/story/text/story_text.h"
#include "services/audio/quelto_audio.h"

NOLU_REGISTER_SCENE(SceneTamat);

namespace {

constexpr float kOpeningSeconds = 6.4f;
// How long a figure counts as busy after starting its line; the sound itself is not watched.
constexpr float kLineSeconds = 1.2f;
constexpr float kBackKeyWait = 0.5f;
constexpr float kFadeSeconds = 1.0f;

engine::LabelPtr textBox(const std::string& text, const std::string& font, float size,
                         engine::Size box, engine::Vec2 at, engine::Color3B colour) {
  auto label = engine::Label::createWithTTF(text, font, size, box, engine::TextHAlign::Center,
                                            engine::TextVAlign::Top);
  label->setPosition(at);
  label->setColor(colour);
  return label;
}

}  // namespace

engine::ScenePtr SceneTamat::scene() { return scenes::makeScene<SceneTamat>(); }

bool SceneTamat::init() {
  if (!engine::Layer::init()) return false;
  QueltoAnalytics::logScreen(CustomVar::autoPlay ? "SceneTamat - AutoPlay" : "SceneTamat - Manual");
  mascotReady_ = true;
  grandmotherReady_ = true;
  // Comes before the listeners and the opening, because their handlers use the node pointers set
  // here.
  makeNodes();
  scenes::listenToTouches(this);
  scenes::listenToKeys(this, scenes::KeyEvents::ReleasedOnly);
  playOpening();
  return true;
}

void SceneTamat::makeNodes() {
  engine::SpritePtr background = scenes::sprite("BackgroundNotif.jpg");
  background->setPosition(512, 384);
  background->setName("BackgroundNotif");
  engine::SpritePtr panel = scenes::sprite("PanelTamat.png");
  panel->setPosition(512, 384);
  panel->setName("PanelTamat");
  background->addChild(panel);
  engine::SpritePtr title = scenes::sprite("Tamat.png");
  title->setPosition(512, 700);
  title->setName("Tamat");
  background->addChild(title);

  auto heading =
      textBox(story::moralHeading(), "fonts/ARLRDBD.TTF", 60, {600, 70}, {498, 550}, {0, 68, 110});
  auto moral =
      textBox(story::moral(), "fonts/MarkerFelt.ttf", 30, {600, 400}, {498, 284}, {0, 117, 191});
  heading->setName("MoralHeading");
  moral->setName("Moral");
  engine::SpritePtr mascot = story::makeMascot();
  engine::SpritePtr grandmother = story::makeGrandmother();
  engine::SpritePtr close = scenes::sprite("ButtonClose.png");
  close->setPosition(970, 714);
  close->setName("ButtonClose");

  // Plain pointers that own nothing: the smart pointers end with this function, so the nodes must
  // stay children of the layer for as long as these are used.
  background_ = background.get();
  mascot_ = mascot.get();
  grandmother_ = grandmother.get();
  closeButton_ = close.get();
  addChild(background, 0);
  addChild(heading, 0);
  addChild(moral, 0);
  addChild(mascot, 0);
  addChild(grandmother, 0);
  addChild(close, 0);
}

void SceneTamat::playOpening() {
  openingTuneOn_ = true;
  QueltoAudio::playBackgroundMusic("sfx/tamat", false);
  // Runs on the layer itself, so that stopAllActions() in closeScene cancels it when the player
  // leaves early.
  runAction(scenes::waitThen(kOpeningSeconds, [this] { afterOpening(); }));
}

void SceneTamat::afterOpening() {
  if (CustomVar::autoPlay) {
    // openingTuneOn_ is still true here, which tells closeScene to change from the tune to the
    // main theme.
    closeScene();
    return;
  }
  openingTuneOn_ = false;
  // playBackgroundMusic stops the tune before it starts the theme. With the music switch off the
  // tune is left to end by itself, as it does not loop.
  if (QueltoAudio::isMusicEnabled()) QueltoAudio::playBackgroundMusic("sfx/theme", true);
  // One round lasts 2 + 2 + 2.5 = 6.5 s: the mascot speaks at 2 s, the grandmother at 4 s, and the
  // mascot again at 8.5 s.
  background_->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::DelayTime::create(2),
      engine::CallFunc::create([this] { playAnimLomi(); }),
      engine::DelayTime::create(2),
      engine::CallFunc::create([this] { playAnimNenek(); }),
      engine::DelayTime::create(2.5f),
  })));
}

void SceneTamat::playAnimLomi() {
  // Calls made while the figure is busy are dropped, not queued. After a tap 1.5 s into a round
  // the mascot is busy until 2.7 s, so the loop's call at 2 s does nothing.
  if (!mascotReady_) return;
  QueltoAudio::playEffect("sfx/tamat_bye", false, false);
  mascotReady_ = false;
  mascot_->runAction(scenes::waitThen(kLineSeconds, [this] { bLomiFinish(); }));
}

void SceneTamat::bLomiFinish() { mascotReady_ = true; }

void SceneTamat::playAnimNenek() {
  // Has its own flag, so she can speak while the mascot is still busy.
  if (!grandmotherReady_) return;
  QueltoAudio::playEffect("sfx/tamat_nenek", false, false);
  grandmotherReady_ = false;
  grandmother_->runAction(scenes::waitThen(kLineSeconds, [this] { bNenekFinish(); }));
}

void SceneTamat::bNenekFinish() { grandmotherReady_ = true; }

bool SceneTamat::onTouchBegan(engine::Touch* touch, engine::Event*) {
  engine::Vec2 at = touch->getLocation();
  // The first hit wins: where the areas overlap, the close button goes before the figures.
  if (engine::hits(closeButton_, at)) {
    bounceClose(0);
  } else if (engine::hits(mascot_, at)) {
    playAnimLomi();
  } else if (engine::hits(grandmother_, at)) {
    playAnimNenek();
  }
  return true;
}

void SceneTamat::onTouchMoved(engine::Touch*, engine::Event*) {}

void SceneTamat::onTouchEnded(engine::Touch*, engine::Event*) {}

void SceneTamat::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key == engine::KeyCode::Back) bounceClose(kBackKeyWait);
}

// Nothing here blocks a second tap; each one starts its own bounce that ends in closeScene, where
// leaving_ stops the later ones.
void SceneTamat::bounceClose(float wait) {
  QueltoAudio::playEffect("sfx/touch", false, false);
  closeButton_->runAction(engine::Sequence::create({
      scenes::buttonBounce(),
      scenes::waitThen(wait, [this] { closeScene(); }),
  }));
}

void SceneTamat::closeScene() {
  // A bounce and the end of the opening can finish in one frame: the menu is opened once.
  if (leaving_) return;
  leaving_ = true;
  // The stop has to come first, because playMainTheme does nothing while a music id is set. After
  // the opening this is skipped, so a theme already playing runs on into the menu.
  if (openingTuneOn_) {
    QueltoAudio::stopBackgroundMusic();
    QueltoAudio::playMainTheme();
  }
  // Keeps a pending afterOpening from starting the theme and the speaking loop during the fade.
  stopAllActions();
  // Done before replaceScene: QueltoAudio ignores stop calls from a scene that is on its way out.
  QueltoAudio::stopAllEffects();
  scenes::replaceScene("SceneMenu", engine::TransitionKind::Fade, kFadeSeconds);
}
