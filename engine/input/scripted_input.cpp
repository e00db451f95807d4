/*
 * Passes scripted touches and keys straight to the director's dispatcher, and the other events to
 * the application or the current web view. The three steps down, move and up share touchDown_ and
 * lastTouch_: down opens a touch, move and up need one open, and up closes it. A tap begins and
 * ends inside one call, so it leaves that state alone.
 */
#include "engine/input/scripted_input.h"

#include "engine/base/log.h"
#include "engine/nodes/web_view.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

namespace engine {

namespace {
constexpr int kTouchId = 0;

EventDispatcher& dispatcher() { return Director::instance().eventDispatcher(); }
}  // namespace

bool ScriptedInput::throughScreen(Vec2 design, Vec2& delivered) const {
  View* view = Director::instance().view();
  if (view == nullptr) {
    log("touch at (%g, %g) ignored: no view yet", design.x, design.y);
    return false;
  }
  Vec2 pixels = view->designToScreen(design);
  Size screen = view->frameSize();
  // The far edges count as on the screen: on an 800 pixel wide frame x = 800 passes and 800.5 is
  // dropped.
  if (pixels.x < 0 || pixels.y < 0 || pixels.x > screen.width || pixels.y > screen.height) {
    log("touch at (%g, %g) ignored: off the %gx%g screen", design.x, design.y, screen.width,
        screen.height);
    return false;
  }
  delivered = view->screenToDesign(pixels);
  return true;
}

void ScriptedInput::tap(Vec2 p) {
  if (touchDown_) {
    log("tap at (%g, %g) ignored: a touch is down", p.x, p.y);
    return;
  }
  Vec2 at;
  if (!throughScreen(p, at)) return;
  dispatcher().touchBegan(kTouchId, at);
  dispatcher().touchEnded(kTouchId, at);
}

void ScriptedInput::down(Vec2 p) {
  if (touchDown_) {
    log("down at (%g, %g) ignored: a touch is down", p.x, p.y);
    return;
  }
  Vec2 at;
  if (!throughScreen(p, at)) return;
  // Set before the dispatch, so a handler that calls back into this object already finds the touch
  // down.
  touchDown_ = true;
  lastTouch_ = at;
  dispatcher().touchBegan(kTouchId, at);
}

void ScriptedInput::move(Vec2 p) {
  if (!touchDown_) {
    log("move to (%g, %g) ignored: no touch is down", p.x, p.y);
    return;
  }
  Vec2 at;
  // A move off the screen leaves the touch down and lastTouch_ at the last point delivered.
  if (!throughScreen(p, at)) return;
  lastTouch_ = at;
  dispatcher().touchMoved(kTouchId, at);
}

void ScriptedInput::up(Vec2 p) {
  if (!touchDown_) {
    log("up at (%g, %g) ignored: no touch is down", p.x, p.y);
    return;
  }
  Vec2 at;
  // Cleared before the screen test, so an up that misses the screen still ends the touch and the
  // next down is accepted.
  touchDown_ = false;
  // A finger that slid off the screen: the device cancels the touch where it was last seen.
  if (throughScreen(p, at)) {
    dispatcher().touchEnded(kTouchId, at);
  } else {
    // After a down at (10, 10) and a move off the screen, this cancels at (10, 10).
    dispatcher().touchCancelled(kTouchId, lastTouch_);
  }
}

void ScriptedInput::key(KeyCode k) {
  press(k);
  release(k);
}

void ScriptedInput::press(KeyCode k) { dispatcher().keyPressed(k); }

void ScriptedInput::release(KeyCode k) { dispatcher().keyReleased(k); }

void ScriptedInput::background() {
  if (Application* app = Application::instance()) app->applicationDidEnterBackground();
}

void ScriptedInput::foreground() {
  if (Application* app = Application::instance()) app->applicationWillEnterForeground();
}

namespace {
// The word in report serves only the log line; a null result tells the caller to skip its
// notification.
WebView* webViewFor(const char* report, const std::string& url) {
  WebView* view = WebView::current();
  if (view == nullptr) log("web %s %s ignored: no web view is running", report, url.c_str());
  return view;
}
}  // namespace

void ScriptedInput::webStart(const std::string& url) {
  if (WebView* view = webViewFor("start", url)) view->notifyShouldStart(url);
}

void ScriptedInput::webFinish(const std::string& url) {
  if (WebView* view = webViewFor("finish", url)) view->notifyDidFinish(url);
}

void ScriptedInput::webFail(const std::string& url) {
  if (WebView* view = webViewFor("fail", url)) view->notifyDidFail(url);
}

}  // namespace engine
