// The host's input: touches and keys as a device reports them, the delegate's background and
// foreground callbacks, and the web view's reports.
#include "engine/base/log.h"
#include "engine/headless/host.h"
#include "engine/headless/host_impl.h"
#include "engine/nodes/web_view.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

namespace engine::headless {

namespace {
constexpr int kTouchId = 0;

EventDispatcher& dispatcher() { return Director::instance().eventDispatcher(); }
}  // namespace

bool Host::Impl::throughScreen(Vec2 design, Vec2& delivered) const {
  View* view = Director::instance().view();
  if (view == nullptr) {
    log("touch at (%g, %g) ignored: no view yet", design.x, design.y);
    return false;
  }
  Vec2 pixels = view->designToScreen(design);
  Size screen = view->frameSize();
  if (pixels.x < 0 || pixels.y < 0 || pixels.x > screen.width || pixels.y > screen.height) {
    log("touch at (%g, %g) ignored: off the %gx%g screen", design.x, design.y, screen.width,
        screen.height);
    return false;
  }
  delivered = view->screenToDesign(pixels);
  return true;
}

void Host::tap(Vec2 p) {
  if (impl_->touchDown) {
    log("tap at (%g, %g) ignored: a touch is down", p.x, p.y);
    return;
  }
  Vec2 at;
  if (!impl_->throughScreen(p, at)) return;
  dispatcher().touchBegan(kTouchId, at);
  dispatcher().touchEnded(kTouchId, at);
}

void Host::down(Vec2 p) {
  if (impl_->touchDown) {
    log("down at (%g, %g) ignored: a touch is down", p.x, p.y);
    return;
  }
  Vec2 at;
  if (!impl_->throughScreen(p, at)) return;
  impl_->touchDown = true;
  impl_->lastTouch = at;
  dispatcher().touchBegan(kTouchId, at);
}

void Host::move(Vec2 p) {
  if (!impl_->touchDown) {
    log("move to (%g, %g) ignored: no touch is down", p.x, p.y);
    return;
  }
  Vec2 at;
  if (!impl_->throughScreen(p, at)) return;
  impl_->lastTouch = at;
  dispatcher().touchMoved(kTouchId, at);
}

void Host::up(Vec2 p) {
  if (!impl_->touchDown) {
    log("up at (%g, %g) ignored: no touch is down", p.x, p.y);
    return;
  }
  Vec2 at;
  impl_->touchDown = false;
  // A finger that slid off the screen: the device cancels the touch where it was last seen.
  if (impl_->throughScreen(p, at)) {
    dispatcher().touchEnded(kTouchId, at);
  } else {
    dispatcher().touchCancelled(kTouchId, impl_->lastTouch);
  }
}

void Host::key(KeyCode k) {
  press(k);
  release(k);
}

void Host::press(KeyCode k) { dispatcher().keyPressed(k); }

void Host::release(KeyCode k) { dispatcher().keyReleased(k); }

void Host::background() {
  if (Application* app = Application::instance()) app->applicationDidEnterBackground();
}

void Host::foreground() {
  if (Application* app = Application::instance()) app->applicationWillEnterForeground();
}

namespace {
WebView* webViewFor(const char* report, const std::string& url) {
  WebView* view = WebView::current();
  if (view == nullptr) log("web %s %s ignored: no web view is running", report, url.c_str());
  return view;
}
}  // namespace

void Host::webStart(const std::string& url) {
  if (WebView* view = webViewFor("start", url)) view->notifyShouldStart(url);
}

void Host::webFinish(const std::string& url) {
  if (WebView* view = webViewFor("finish", url)) view->notifyDidFinish(url);
}

void Host::webFail(const std::string& url) {
  if (WebView* view = webViewFor("fail", url)) view->notifyDidFail(url);
}

}  // namespace engine::headless
