// The parents' settings screen.
#include "scenes/home/scene_setting.h"

#include <string>

#include "app/build_settings.h"
#include "app/global_var.h"
#include "bridge/quelto_analytics.h"
#include "engine/actions/actions.h"
#include "scenes/common/scene_conventions.h"
#include "services/audio/quelto_audio.h"
#include "services/res/quelto_res.h"

using namespace engine;

// Lays out the settings page and plays its entrance, with the buttons gathered in one menu. The
// link buttons go through bounceThen, which runs their action after a bounce and keeps the scene
// open. Close and options set target_, and playClosing then waits before afterClosing replaces the
// scene. frozen_ is shared by these paths: it blocks input during the opening and again once
// leaving has begun.
NOLU_REGISTER_SCENE(SceneSetting);

namespace {

// Falls back to an empty sprite when the picture cannot be loaded, so callers can size and place
// the result without a null test.
SpritePtr spriteFromFile(const std::string& path) {
  auto sprite = Sprite::create(path);
  return sprite ? sprite : Sprite::create();
}

// The picture is loaded three times because each button state gets a sprite of its own.
ImageButtonPtr linkButton(const std::string& picture, MenuItem::Callback callback) {
  auto button = ImageButton::create(scenes::sprite(picture), scenes::sprite(picture),
                                    scenes::sprite(picture), std::move(callback));
  button->setName(scenes::pictureName(picture));
  return button;
}

}  // namespace

ScenePtr SceneSetting::scene() { return scenes::makeScene<SceneSetting>(); }

bool SceneSetting::init() {
  if (!Layer::init()) return false;
  QueltoAnalytics::logScreen("SceneSetting");
  frozen_ = false;
  target_ = 0;

  auto background = scenes::sprite("BackgroundNotif.jpg");
  background->setPosition(512, 384);
  background->setName("BackgroundNotif");
  auto dialog = scenes::sprite("PanelDialog.png");
  dialog->setPosition(512, 380);
  dialog->setName("PanelDialog");
  auto stickerPanel = scenes::sprite("SettingDapatkanSticker.png");
  stickerPanel->setPosition(302, 375);
  stickerPanel->setName("SettingDapatkanSticker");
  auto strip = scenes::sprite("PanelButtonSetting.png");
  // Starts off the left edge; playOpening slides it 512 to the right, to x 270.
  strip->setPosition(-242, 710);
  strip->setName("PanelButtonSetting");
  strip_ = strip.get();
  auto note = spriteFromFile("internal/MoreApps/PanelGameAd.png");
  note->setName("PanelGameAd");
  // Half the scaled height below the panel's centre. A panel 200 high at scale 1 and y 375 ends at
  // 275; a note 40 high is then centred at 275 - 20 - 5 = 250, leaving a gap of 5.
  float panelBottom =
      stickerPanel->position().y - stickerPanel->contentSize().height * stickerPanel->scaleY() / 2;
  note->setPosition(stickerPanel->position().x, panelBottom - note->contentSize().height / 2 - 5);

  auto close = QueltoRes::createButton("ButtonClose.png", 0, false);
  // An empty button stands in when none can be created, so closeButton_ is never null and the key
  // handler can rely on it.
  if (!close) close = ImageButton::create(Sprite::create(), Sprite::create(), Sprite::create());
  close->setCallback([this](Node* sender) { ButtonCloseCallback(sender); });
  close->setPosition(960, 710);
  close->setName("ButtonClose");
  closeButton_ = close.get();

  using Callback = void (SceneSetting::*)(Node*);
  struct Link {
    const char* picture;
    float x;
    Callback callback;
  };
  // linkButtons_ follows this order, and the loops here and in playOpening count to four, so a new
  // link also needs a place in the array, a delay and a higher count.
  static constexpr Link kLinks[] = {
      {"ButtonRate.png", 100, &SceneSetting::ButtonRateCallback},
      {"ButtonMore.png", 230, &SceneSetting::ButtonMoreCallback},
      {"ButtonMail.png", 360, &SceneSetting::ButtonMailCallback},
      {"ButtonFacebook.png", 490, &SceneSetting::ButtonFacebookCallback},
  };
  std::vector<MenuItemPtr> items{close};
  for (int i = 0; i < 4; ++i) {
    Callback callback = kLinks[i].callback;
    auto button =
        linkButton(kLinks[i].picture, [this, callback](Node* s) { (this->*callback)(s); });
    // Placed 100 above its final height; playOpening drops it to y 710, level with the close
    // button.
    button->setPosition(kLinks[i].x, 810);
    linkButtons_[i] = button.get();
    items.push_back(button);
  }
  auto sticker = ImageButton::create(scenes::sprite("SettingButtonUnduhSticker.png"),
                                     scenes::sprite("SettingButtonUnduhSticker.png"), nullptr,
                                     [this](Node* s) { ButtonGetStickerCallback(s); });
  sticker->setPosition(302, 80);
  sticker->setName("SettingButtonUnduhSticker");
  stickerButton_ = sticker.get();
  items.push_back(sticker);
  // On the empty paper at the right of the dialog, clear of every other button.
  auto options = linkButton("ButtonOptions.png", [this](Node* s) { ButtonOptionsCallback(s); });
  options->setPosition(712, 380);
  optionsButton_ = options.get();
  items.push_back(options);

  // Makes a new badge on each call, because a node can have only one parent.
  auto badge = [] {
    auto b = spriteFromFile("internal/MoreApps/AddColor.png");
    b->setScale(0.5f);
    return b;
  };
  Size s = sticker->contentSize();
  GlobalVar::addChildFromParent(badge(), sticker.get(), s.width / 2 - 10, s.height / 2 - 10);
  for (ImageButton* button : linkButtons_) {
    Size b = button->contentSize();
    // The x offset has the opposite sign to the sticker's: for a button 100 by 80 it is (-40, 30),
    // where a sticker of that size would get (40, 30).
    GlobalVar::addChildNodeToButton(badge(), button, false, 10 - b.width / 2, b.height / 2 - 10);
  }

  auto menu = Menu::create(items);
  // At the origin, item positions within the menu equal positions in the layer.
  menu->setPosition(0, 0);
  // The background is added first so that the panels after it are drawn over it.
  for (const NodePtr& node : {NodePtr(background), NodePtr(dialog), NodePtr(stickerPanel),
                              NodePtr(strip), NodePtr(note)}) {
    addChild(node);
  }
  addChild(menu, 1);

  scenes::listenToTouches(this, &frozen_);
  scenes::listenToKeys(this, scenes::KeyEvents::ReleasedOnly);
  playOpening();
  return true;
}

// Input returns after one second. The options button finishes growing at that moment, 0.6 + 0.4,
// while the last link button settles at 0.75 + 0.3 + 0.25 = 1.3 seconds.
void SceneSetting::playOpening() {
  frozen_ = true;
  closeButton_->setScale(0);
  closeButton_->runAction(
      Sequence::create({DelayTime::create(0.5f), EaseBackOut::create(ScaleTo::create(0.5f, 1))}));
  strip_->runAction(EaseSineOut::create(MoveBy::create(1, Vec2(512, 0))));
  const float delays[] = {0.3f, 0.45f, 0.6f, 0.75f};
  for (int i = 0; i < 4; ++i) {
    // The fall is followed by a hop 10 high with no displacement, so the button lands where the
    // fall ended.
    linkButtons_[i]->runAction(
        Sequence::create({DelayTime::create(delays[i]), MoveBy::create(0.3f, Vec2(0, -100)),
                          JumpBy::create(0.25f, Vec2(0, 0), 10, 1)}));
  }
  stickerButton_->setOpacity(0);
  stickerButton_->setScale(0);
  // A full 360-degree turn leaves the button upright; its growth starts halfway through and ends
  // together with the turn.
  stickerButton_->runAction(
      Spawn::create({RotateBy::create(1, 360),
                     Sequence::create({DelayTime::create(0.5f), ScaleTo::create(0.5f, 1)}),
                     FadeIn::create(0.8f)}));
  optionsButton_->setScale(0);
  optionsButton_->runAction(
      Sequence::create({DelayTime::create(0.6f), EaseBackOut::create(ScaleTo::create(0.4f, 1))}));
  runAction(scenes::waitThen(1, [this] { afterOpening(); }));
}

void SceneSetting::afterOpening() { frozen_ = false; }
void SceneSetting::unfreeze() { frozen_ = false; }

// Takes the touch but does nothing with it; the buttons react through their menu callbacks.
bool SceneSetting::onTouchBegan(Touch*, Event*) { return true; }
void SceneSetting::onTouchMoved(Touch*, Event*) {}
void SceneSetting::onTouchEnded(Touch*, Event*) {}

// Plays the sound and bounces the sender, handing the link to the bounce as its callback. It
// returns silently while frozen_ is set but does not set it, so the page remains usable
// afterwards.
void SceneSetting::bounceThen(Node* sender, void (SceneSetting::*link)()) {
  if (frozen_) return;
  QueltoAudio::playEffect("sfx/touch", false, false);
  sender->runAction(scenes::buttonBounce([this, link] { (this->*link)(); }));
}

void SceneSetting::ButtonRateCallback(Node* sender) { bounceThen(sender, &SceneSetting::rate); }
void SceneSetting::ButtonMoreCallback(Node* sender) { bounceThen(sender, &SceneSetting::more); }
void SceneSetting::ButtonMailCallback(Node* sender) { bounceThen(sender, &SceneSetting::mail); }
void SceneSetting::ButtonFacebookCallback(Node* sender) { bounceThen(sender, &SceneSetting::fb); }
void SceneSetting::ButtonGetStickerCallback(Node* sender) {
  bounceThen(sender, &SceneSetting::getsticker);
}

void SceneSetting::rate() { GlobalVar::jniShowRate(); }
void SceneSetting::more() { GlobalVar::jniShowMore(); }
void SceneSetting::mail() { GlobalVar::jniShowMail(); }
void SceneSetting::fb() { GlobalVar::jniShowFB(); }
void SceneSetting::getsticker() {
  GlobalVar::jniShowUrl(std::string(build_settings::kStickerShopUrl));
}

void SceneSetting::ButtonCloseCallback(Node*) {
  if (frozen_) return;
  QueltoAudio::playEffect("sfx/touch", false, false);
  // Set before playClosing, because afterClosing reads target_ to pick the next scene.
  target_ = 0;
  // Freezes input first, so a second tap or key release returns at the test above and one closing
  // is started.
  playClosing();
  closeButton_->runAction(scenes::buttonBounce());
}

void SceneSetting::ButtonOptionsCallback(Node*) {
  if (frozen_) return;
  QueltoAudio::playEffect("sfx/touch", false, false);
  target_ = 1;
  playClosing();
  optionsButton_->runAction(scenes::buttonBounce());
}

// The 0.4-second wait lets the button's bounce and sound be noticed before afterClosing stops the
// effects and changes the scene.
void SceneSetting::playClosing() {
  frozen_ = true;
  runAction(scenes::waitThen(0.4f, [this] { afterClosing(); }));
}

void SceneSetting::afterClosing() {
  stopAllActions();
  QueltoAudio::stopAllEffects();
  // Targets 0 and 1 are the two handled here; a new destination needs its own value and line.
  if (target_ == 0) scenes::replaceScene("SceneMenu", TransitionKind::Fade, 0.5f);
  if (target_ == 1) scenes::replaceScene("SceneOptions", TransitionKind::Fade, 0.5f);
}

void SceneSetting::onKeyPressed(KeyCode, Event*) {}

// Any key release acts as a tap on the close button, and the frozen_ test there makes it ignored
// during the opening and while leaving.
void SceneSetting::onKeyReleased(KeyCode, Event*) { ButtonCloseCallback(closeButton_); }
