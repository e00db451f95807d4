/*
 * Builds the goodbye screen and runs its single timed sequence, which init starts itself, so the
 * scene ends without a call from elsewhere. playOpening swaps the music for the goodbye sound,
 * grows the mascot and sets a wait on the scene that leads to exitApp, which passes the exit on to
 * GlobalVar.
 */
#include "scenes/shell/scene_bye.h"

#include "app/global_var.h"
#include "engine/actions/actions.h"
#include "scenes/common/scene_conventions.h"
#include "services/audio/quelto_audio.h"

NOLU_REGISTER_SCENE(SceneBye);

namespace {

constexpr float kSecondsToExit = 2;

}  // namespace

engine::ScenePtr SceneBye::scene() { return scenes::makeScene<SceneBye>(); }

SceneBye::~SceneBye() = default;

bool SceneBye::init() {
  if (!Layer::init()) return false;
  auto background = scenes::sprite("BackgroundNotif.jpg");
  auto mascot = scenes::sprite("SplashNolu.png");
  background->setPosition(512, 384);
  mascot->setPosition(512, 384);
  // Scale 0 gives ScaleTo in playOpening its starting point; at full scale there would be no
  // growth to see.
  mascot->setScale(0);
  background->setName("BackgroundNotif");
  mascot->setName("SplashNolu");
  addChild(background);
  addChild(mascot);
  // Must be set before playOpening, which uses the pointer unchecked.
  mascot_ = mascot.get();
  scenes::listenToTouches(this);
  scenes::listenToKeys(this);
  playOpening();
  return true;
}

// Touches are claimed so that nothing below reacts; they change nothing.
bool SceneBye::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
void SceneBye::onTouchMoved(engine::Touch*, engine::Event*) {}
void SceneBye::onTouchEnded(engine::Touch*, engine::Event*) {}
void SceneBye::onKeyPressed(engine::KeyCode, engine::Event*) {}
void SceneBye::onKeyReleased(engine::KeyCode, engine::Event*) {}

void SceneBye::playOpening() {
  QueltoAudio::stopBackgroundMusic();
  QueltoAudio::playEffect("sfx/tamat_bye", false, false);
  mascot_->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(1, 1)));
  runAction(scenes::waitThen(kSecondsToExit, [this] { exitApp(); }));
}

// The scene closes the application itself; these steps of the protocol have nothing to do.
void SceneBye::afterOpening() {}
void SceneBye::playClosing() {}
void SceneBye::afterClosing() {}

void SceneBye::exitApp() { GlobalVar::jniExitApp(); }
