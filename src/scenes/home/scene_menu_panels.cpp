// The main menu's three panels (game chooser, page chooser, exit dialog) and the ways the menu
// is left for a story page, a game or the goodbye scene.
#include <cstdio>
#include <string>

#include "app/custom_var.h"
#include "app/global_var.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "scenes/common/scene_conventions.h"
#include "scenes/home/last_page_ribbon.h"
#include "scenes/home/scene_menu.h"
#include "services/audio/quelto_audio.h"

using namespace engine;

namespace {

// Builds three panels above the screen, drops the chosen one into view and turns touches on it
// into a page choice, a reading mode, a game or an exit. The build methods store raw sprite
// pointers that the open, touch and close methods use, so they must run first. Touch-began
// handlers give sound and bounce and record the press; most choices take effect in the touch-ended
// handlers, but a game button starts its game on touch-began. Games and stories leave through
// afterClosing after a half-second wait, the goodbye scene through showExit, and both pass
// startLeaving, which succeeds once.
constexpr float kDrop = 768;

// Formats one int into a name, for example "SceneGame%02d" with 3 gives "SceneGame03". The format
// must take exactly one int, and results longer than 63 characters are cut.
std::string numbered(const char* format, int n) {
  char text[64];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

// A closed panel rests just above the top edge of the screen.
SpritePtr panelRoot(const std::string& name) {
  auto root = scenes::sprite("BackgroundNotif.jpg");
  root->setName(name);
  // With a window 768 high the centre rests at y 1152; an opening move of kDrop brings it to 384,
  // the middle of the screen.
  root->setPosition(512, 1.5f * Director::instance().winSize().height);
  return root;
}

void touchSound() { QueltoAudio::playEffect("sfx/touch", false, false); }

}  // namespace

void SceneMenu::buildGameChooser() {
  auto root = panelRoot("GameChooser");
  // A non-owning pointer; addChild at the end puts the panel in the layer's tree, which keeps it
  // alive after the local root is gone.
  gameRoot_ = root.get();
  scenes::addSprite(gameRoot_, "PanelPilihHalaman.png", "GameChooserPanel", Vec2(512, 384));
  gameTitle_ = scenes::addSprite(gameRoot_, "TitlePilihPermainan.png", "TitlePilihPermainan",
                                 Vec2(512, 705));
  GlobalVar::setAnchor(gameTitle_, Vec2(0.1f, 0.1f));
  // Transparent and tilted is the starting pose of the title's entrance; openGameChooser sets it
  // again at each opening.
  gameTitle_->setOpacity(0);
  gameTitle_->setRotation(-50);
  // Buttons stand 256 apart, at x 128, 384, 640 and 896. File names count from 1, while
  // gameButtons_ and selectedGame_ count from 0.
  for (int n = 1; n <= 4; ++n) {
    Sprite* button =
        scenes::addSprite(gameRoot_, numbered("ButtonPermainan%d.png", n),
                          numbered("ButtonPermainan%d", n), Vec2(128 + 256 * (n - 1), 384), 6);
    GlobalVar::setAnchor(button, Vec2(0.5f, 0.5f));
    gameButtons_[n - 1] = button;
  }
  gameClose_ = scenes::addSprite(gameRoot_, "ButtonClose.png", "GameChooserClose", Vec2(970, 714));
  addChild(root, 2);
}

void SceneMenu::buildPageChooser() {
  auto root = panelRoot("PageChooser");
  pageRoot_ = root.get();
  scenes::addSprite(pageRoot_, "PanelPilihHalaman.png", "PageChooserPanel", Vec2(512, 384));
  pageTitle_ =
      scenes::addSprite(pageRoot_, "TitlePilihHalaman.png", "TitlePilihHalaman", Vec2(512, 705));
  pageTitle_->setScaleX(0);
  pageClose_ = scenes::addSprite(pageRoot_, "ButtonClose.png", "PageChooserClose", Vec2(970, 714));
  // Both glows start at the origin and get their place from changeStory, which moves them onto the
  // selected preview.
  glowA_ = scenes::addSprite(pageRoot_, "GlowPreviewScene.png", "GlowPreviewScene1", Vec2());
  glowB_ = scenes::addSprite(pageRoot_, "GlowPreviewScene.png", "GlowPreviewScene2", Vec2());
  autoPlayButton_ =
      scenes::addSprite(pageRoot_, "ButtonOtomatis.png", "ButtonOtomatis", Vec2(292, 60));
  readSelfButton_ =
      scenes::addSprite(pageRoot_, "ButtonBacaSendiri.png", "ButtonBacaSendiri", Vec2(732, 60));
  autoPlayButton_->setOpacity(0);
  readSelfButton_->setOpacity(0);
  static constexpr float kColumns[] = {128, 384, 640, 896};
  static constexpr float kRows[] = {545, 385, 225};
  // Pages fill the grid row by row: n = 6 gives column 5 % 4 = 1 and row 5 / 4 = 1, so (384, 385).
  // The two tables describe twelve cells; a previews_ with more entries needs another row. Entries
  // beyond numScene are not filled here.
  for (int n = 1; n <= CustomVar::numScene && n <= int(previews_.size()); ++n) {
    previews_[n - 1] = scenes::addSprite(pageRoot_, numbered("PreviewScene%d.png", n),
                                         numbered("PreviewScene%d", n),
                                         Vec2(kColumns[(n - 1) % 4], kRows[(n - 1) / 4]));
  }
  // Must follow the loop, since it works on the sprites just stored in previews_.
  home::addLastPageRibbon(previews_);
  addChild(root, 2);
}

void SceneMenu::buildExitDialog() {
  auto root = panelRoot("ExitDialog");
  exitRoot_ = root.get();
  scenes::addSprite(exitRoot_, "PanelDialog.png", "PanelDialog", Vec2(512, 370));
  exitStrip_ =
      scenes::addSprite(exitRoot_, "PanelButtonSetting.png", "PanelButtonSetting", Vec2(-255, 715));
  exitStrip_->setScale(0.85f);
  scenes::addSprite(exitRoot_, "TeksReview.png", "TeksReview", Vec2(512, 420));
  exitClose_ = scenes::addSprite(exitRoot_, "ButtonClose.png", "ExitDialogClose", Vec2(970, 714));
  reviewButton_ = scenes::addSprite(exitRoot_, "ButtonReview.png", "ButtonReview", Vec2(512, 200));
  reviewButton_->runAction(RepeatForever::create(
      Sequence::create({ScaleTo::create(1, 0.95f, 1), ScaleTo::create(1, 1, 1)})));
  exitButton_ = scenes::addSprite(exitRoot_, "ButtonKeluar.png", "ButtonKeluar", Vec2(125, 715));
  exitButton_->setScale(0);

  auto badge = Sprite::create("internal/MoreApps/AddColor.png");
  // A picture that cannot be loaded gives null, so an empty sprite takes its place and the calls
  // below still have a node.
  if (!badge) badge = Sprite::create();
  badge->setScale(0.5f);
  Size review = reviewButton_->contentSize();
  GlobalVar::addChildFromParent(badge, reviewButton_, review.width / 2 - 15,
                                review.height / 2 - 10);
  addChild(root, 2);
}

// Takes a zero-based index whose preview has been created. Each preview is first stopped and set
// to 0.9, because the former selection pulses forever and would otherwise go on beside the new
// one. The new selection then swings between 0.75 and 0.9, one second a cycle.
void SceneMenu::changeStory(int index) {
  selectedPage_ = index;
  for (Sprite* preview : previews_) {
    if (!preview) continue;
    preview->stopAllActions();
    preview->setScale(0.9f);
  }
  Sprite* selected = previews_[index];
  selected->runAction(RepeatForever::create(
      Sequence::create({ScaleTo::create(0.5f, 0.75f), ScaleTo::create(0.5f, 0.9f)})));
  glowA_->setPosition(selected->position());
  glowB_->setPosition(selected->position());
}

void SceneMenu::changeBtnAktif(int panel) {
  // Values outside kHome to kExit leave activePanel_ unchanged. The test needs kHome to be the
  // lowest panel constant and kExit the highest.
  if (panel >= kHome && panel <= kExit) activePanel_ = panel;
}

void SceneMenu::openGameChooser() {
  changeBtnAktif(kGames);
  // The move is relative, so each opening has to be matched by one closePanel; otherwise the panel
  // does not end at its resting place.
  gameRoot_->runAction(EaseBounceOut::create(MoveBy::create(1, Vec2(0, -kDrop))));
  // An earlier opening left the title upright and opaque, so the starting pose is restored before
  // the entrance runs.
  gameTitle_->setOpacity(0);
  gameTitle_->setRotation(-50);
  gameTitle_->runAction(Sequence::create(
      {DelayTime::create(0.6f),
       Spawn::create({FadeIn::create(0.5f), EaseBounceOut::create(RotateTo::create(0.6f, 0))})}));
  QueltoAudio::playEffect("sfx/title_pilih_bermain", false, false);
}

void SceneMenu::openPageChooser() {
  changeBtnAktif(kPages);
  pageRoot_->runAction(EaseBounceOut::create(MoveBy::create(1, Vec2(0, -kDrop))));
  for (Sprite* button : {autoPlayButton_, readSelfButton_}) {
    button->setOpacity(0);
    button->runAction(Sequence::create({DelayTime::create(0.7f), FadeIn::create(0.3f)}));
  }
  pageTitle_->setScaleX(0);
  pageTitle_->runAction(
      Sequence::create({DelayTime::create(0.8f), EaseBackOut::create(ScaleTo::create(0.5f, 1))}));
}

void SceneMenu::openExitDialog() {
  changeBtnAktif(kExit);
  // A closed panel rests at 1.5 window heights, 1152 for a height of 768, and an open one at 384.
  // The strip and exit button go back to their starting pose only when the dialog is up there, not
  // while it is still low on its way out.
  if (exitRoot_->position().y >= 1000) {
    exitStrip_->setPosition(-255, 715);
    exitButton_->setScale(0);
  }
  exitRoot_->runAction(EaseBounceOut::create(MoveBy::create(1, Vec2(0, -kDrop))));
  exitStrip_->runAction(Sequence::create(
      {DelayTime::create(0.8f), EaseBackOut::create(MoveTo::create(0.5f, Vec2(-5, 715)))}));
  exitButton_->runAction(Sequence::create({DelayTime::create(0.9f), ScaleTo::create(0.5f, 1)}));
}

// Undoes the opening move over 0.8 seconds. activePanel_ returns to kHome at once, before the
// panel has left the screen.
void SceneMenu::closePanel(Node* root) {
  root->runAction(EaseOut::create(MoveBy::create(0.8f, Vec2(0, kDrop)), 0.5f));
  changeBtnAktif(kHome);
}

void SceneMenu::touchBeganOnGames(Vec2 location) {
  if (hits(gameClose_, location)) {
    bTitleEnd();
    QueltoAudio::stopAllEffects();
    touchSound();
    gameClose_->runAction(scenes::buttonBounce());
    pressed_ = true;
  }
  for (int n = 1; n <= 4; ++n) {
    Sprite* button = gameButtons_[n - 1];
    if (!hits(button, location)) continue;
    // Stored now but read in playGames half a second later, so a further tap within that time
    // changes which game starts.
    selectedGame_ = n - 1;
    touchSound();
    // The five steps last 0.15 + 0.1 + 0.1 + 0.075 + 0.075 = 0.5 seconds, the same as the wait
    // before afterClosing, so the bounce is completed first.
    button->runAction(Sequence::create(
        {ScaleTo::create(0.15f, 1.45f), ScaleTo::create(0.1f, 0.65f), ScaleTo::create(0.1f, 1.15f),
         ScaleTo::create(0.075f, 0.85f), ScaleTo::create(0.075f, 1.0f)}));
    nextTarget_ = 0;
    playButton_->runAction(scenes::waitThen(0.5f, [this] { afterClosing(); }));
    break;
  }
}

void SceneMenu::touchBeganOnPages(Vec2 location) {
  if (hits(pageClose_, location)) {
    bTitleEnd();
    QueltoAudio::stopAllEffects();
    touchSound();
    pageClose_->runAction(scenes::buttonBounce());
    pressed_ = true;
    return;
  }
  // The bounce is just feedback; the reading mode is chosen in touchEndedOnPages, when the finger
  // lifts over the button.
  for (Sprite* button : {autoPlayButton_, readSelfButton_}) {
    if (!hits(button, location)) continue;
    touchSound();
    button->runAction(scenes::buttonBounce());
    pressed_ = true;
    return;
  }
  for (int n = 1; n <= CustomVar::numScene && n <= int(previews_.size()); ++n) {
    if (!hits(previews_[n - 1], location)) continue;
    // Tapping a preview only selects the page; the story starts from one of the two reading-mode
    // buttons.
    changeStory(n - 1);
    touchSound();
    pressed_ = true;
    return;
  }
}

void SceneMenu::touchBeganOnExit(Vec2 location) {
  for (Sprite* button : {exitClose_, reviewButton_, exitButton_}) {
    if (!hits(button, location)) continue;
    touchSound();
    button->runAction(scenes::buttonBounce());
    pressed_ = true;
    return;
  }
}

void SceneMenu::touchEndedOnGames(Vec2 location) {
  if (hits(gameClose_, location)) {
    closePanel(gameRoot_);
    pressed_ = false;
  }
}

void SceneMenu::touchEndedOnPages(Vec2 location) {
  if (hits(pageClose_, location)) {
    closePanel(pageRoot_);
    for (Sprite* button : {autoPlayButton_, readSelfButton_}) {
      // 0.5 seconds of delay and 0.3 of fading end together with the 0.8-second rise in
      // closePanel.
      button->runAction(Sequence::create({DelayTime::create(0.5f), FadeOut::create(0.3f)}));
    }
    pressed_ = false;
  }
  if (hits(autoPlayButton_, location)) chooseReadingMode(true);
  if (hits(readSelfButton_, location)) chooseReadingMode(false);
}

void SceneMenu::chooseReadingMode(bool autoPlay) {
  // The flags are set before the scene changes. autoPlay and showNaration are always opposites
  // here, while playVoice is on in both modes.
  CustomVar::autoPlay = autoPlay;
  CustomVar::showNaration = !autoPlay;
  CustomVar::playVoice = true;
  nextTarget_ = 1;
  pressed_ = false;
  storyButton_->runAction(scenes::waitThen(0.5f, [this] { afterClosing(); }));
}

void SceneMenu::touchEndedOnExit(Vec2 location) {
  if (hits(exitClose_, location)) {
    closePanel(exitRoot_);
    pressed_ = false;
  }
  if (hits(reviewButton_, location)) {
    // Rating does not go through startLeaving, so the menu stays usable and the dialog stays open.
    showRate();
    pressed_ = false;
  }
  if (hits(exitButton_, location)) {
    showExit();
    pressed_ = false;
  }
}

void SceneMenu::afterClosing() {
  // Several waits can be pending after repeated taps; the first to arrive passes and the rest
  // return here, so the scene is replaced once.
  if (!startLeaving()) return;
  stopAllActions();
  QueltoAudio::stopBackgroundMusic();
  QueltoAudio::stopAllEffects();
  if (nextTarget_ == 0) playGames();
  if (nextTarget_ == 1) playStory();
}

void SceneMenu::playStory() {
  unschedule("gantiIcon");
  // selectedPage_ counts from 0 and scene names from 1: index 0 opens SceneRead01.
  scenes::replaceScene(numbered("SceneRead%02d", selectedPage_ + 1), TransitionKind::Fade, 1.0f);
}

void SceneMenu::playGames() {
  stopAllActions();
  QueltoAudio::stopAllEffects();
  unschedule("gantiIcon");
  // The fourth game alone gets results type 1. The third button gives selectedGame_ 2, hence type
  // 0, resultsGame 3 and SceneGame03.
  GlobalVar::resultsType = selectedGame_ == 3 ? 1 : 0;
  GlobalVar::resultsGame = selectedGame_ + 1;
  scenes::replaceScene(numbered("SceneGame%02d", selectedGame_ + 1), TransitionKind::Fade, 1.0f);
}

void SceneMenu::showExit() {
  if (!startLeaving()) return;
  QueltoAudio::stopBackgroundMusic();
  QueltoAudio::stopAllEffects();
  unschedule("gantiIcon");
  scenes::replaceScene("SceneBye");
}

void SceneMenu::showRate() { GlobalVar::jniShowRate(); }

// Returns true to the first caller and false afterwards. left_ is never reset here, so a caller
// that gets true must go on to replace the scene.
bool SceneMenu::startLeaving() {
  if (left_) return false;
  left_ = true;
  return true;
}
