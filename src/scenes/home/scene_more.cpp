// The more-apps page.
#include "scenes/home/scene_more.h"

#include "app/build_settings.h"
#include "app/global_var.h"
#include "bridge/quelto_analytics.h"
#include "engine/actions/actions.h"
#include "engine/platform/platform.h"
#include "engine/scene/director.h"
#include "scenes/common/scene_conventions.h"
#include "services/audio/quelto_audio.h"

using namespace engine;

// Loads a web page behind a spinning loader and decides for each address the view requests whether
// to load it, hand it to the platform or close. loaded_ separates the two phases: requests before
// the first finished load stay in the view, later ones count as tapped links. Closing runs through
// buttonCloseCb, whose guard lets it happen once, and then finish.
NOLU_REGISTER_SCENE(SceneMore);

namespace {

// The paths passed in begin with a slash, so the base address should end without one.
std::string sitePage(const char* pathAndQuery) {
  return std::string(build_settings::kAppsSiteUrl) + pathAndQuery;
}

}  // namespace

ScenePtr SceneMore::scene() { return scenes::makeScene<SceneMore>(kInvalidTag); }

// This address remains for language values other than 0 and 1; init replaces it for those two.
SceneMore::SceneMore() : pageAddress_(sitePage("/brand/zelko")) {}

bool SceneMore::init() {
  if (!Layer::init()) return false;
  QueltoAnalytics::logScreen("SceneMore");
  scenes::listenToKeys(this, scenes::KeyEvents::PressedAndReleased);
  loaded_ = false;

  Size visible = Director::instance().winSize();
  auto white = LayerColor::create(Color4B{255, 255, 255, 255});
  white->setName("MoreBackground");
  addChild(white, 0);

  if (GlobalVar::language == 0) pageAddress_ = sitePage("/brand/nolu?lang=id");
  if (GlobalVar::language == 1) pageAddress_ = sitePage("/brand/nolu?lang=en");

  auto loader = Sprite::create("internal/MoreApps/Loader.png");
  if (!loader) loader = Sprite::create();
  loader->setName("Loader");
  loader->setColor(Color3B{255, 102, 0});
  loader->setPosition(visible.width / 2, visible.height / 2);
  loader->setScale(0.75f);
  // Each step waits 0.075 seconds and then jumps 30 degrees, so twelve steps make a full turn in
  // 0.9 seconds.
  loader->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(0.075f), RotateBy::create(0, 30)})));
  loader_ = loader.get();
  addChild(loader, 10);

  auto guard = Menu::create();
  guard->setVisible(false);
  guard->setPosition(0, 0);
  // init does not set the enabled state, so closing depends on a new menu being enabled.
  closingGuard_ = guard.get();
  addChild(guard, 5);

  auto view = WebView::create();
  view->setName("MoreWebView");
  view->setAnchorPoint(Vec2(0.5f, 0.5f));
  view->setPosition(visible.width / 2, visible.height / 2);
  view->setContentSize(visible);
  view->setScalesPageToFit(true);
  // Hidden until onWebViewDidFinishLoading, so the loader is what shows during loading.
  view->hide();
  view->loadURL(pageAddress_);
  view->setOnShouldStartLoading(
      [this](WebView* v, const std::string& url) { return onWebViewShouldStartLoading(v, url); });
  view->setOnDidFinishLoading(
      [this](WebView* v, const std::string& url) { onWebViewDidFinishLoading(v, url); });
  view->setOnDidFailLoading(
      [this](WebView* v, const std::string& url) { onWebViewDidFailLoading(v, url); });
  webView_ = view.get();
  addChild(view, 0);
  return true;
}

bool SceneMore::onWebViewShouldStartLoading(WebView*, const std::string& address) {
  // Tested before loaded_, so an exit link works in both phases. It matches anywhere in the
  // address. buttonCloseCb removes the view and clears webView_, hence the immediate return of
  // false to refuse the load.
  if (address.find(build_settings::kMoreAppsExitScheme) != std::string::npos) {
    buttonCloseCb(nullptr);
    return false;
  }
  if (loaded_) {
    GlobalVar::jniShowUrl(address);
    // Cleared so that a further request before the scene changes is not sent to the browser as
    // well.
    loaded_ = false;
    scenes::replaceScene("SceneMore");
    return true;
  }
  if (webView_) webView_->hide();
  loader_->setVisible(true);
  return true;
}

void SceneMore::onWebViewDidFinishLoading(WebView*, const std::string&) {
  loader_->setVisible(false);
  if (webView_) webView_->show();
  // From here on the next request is taken for a tapped link.
  loaded_ = true;
}

void SceneMore::onWebViewDidFailLoading(WebView*, const std::string&) {
  // The loader stays visible after a failure and loaded_ is not changed; the back key still closes
  // the scene.
  loader_->setVisible(true);
  if (webView_) webView_->hide();
  showMessageBox("Connection Failed",
                 "Could not connect to server.\nCheck your internet connection");
}

void SceneMore::onKeyPressed(KeyCode key, Event*) {
  if (key == KeyCode::Back) buttonCloseCb(nullptr);
}

void SceneMore::onKeyReleased(KeyCode, Event*) {}

void SceneMore::buttonCloseCb(Node*) {
  if (!closingGuard_->isEnabled()) return;
  // Disabled before anything else, so a second back key or exit link returns at the guard.
  closingGuard_->setEnabled(false);
  QueltoAudio::playEffect("sfx/touch", false, false);
  if (webView_) {
    webView_->removeFromParent();
    // The pointer is dropped with the node; the loading callbacks test it for null before using
    // the view.
    webView_ = nullptr;
  }
  finish();
}

void SceneMore::finish() { scenes::replaceScene("SceneMenu", TransitionKind::Fade, 0.25f); }
