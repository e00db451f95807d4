#include "engine/sdl/input_translator.h"

#include "engine/scene/application.h"
#include "engine/scene/director.h"

namespace engine::sdl {

namespace {

// The mouse is touch number 0.
constexpr int kTouchId = 0;

}  // namespace

KeyCode keyCodeFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return KeyCode::Back;
    case SDLK_MENU:
      return KeyCode::Menu;
    default:
      return KeyCode::Other;
  }
}

Vec2 InputTranslator::toDesign(int x, int y, const View& view, Vec2 pixelsPerUnit) const {
  return view.screenToDesign(Vec2(x * pixelsPerUnit.x, y * pixelsPerUnit.y));
}

void InputTranslator::handle(const SDL_Event& event, const View& view, Vec2 pixelsPerUnit) {
  auto& input = Director::instance().eventDispatcher();
  switch (event.type) {
    case SDL_QUIT:
      Director::instance().end();
      break;
    case SDL_WINDOWEVENT:
      windowEvent(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || touching_) break;
      touching_ = true;
      lastTouch_ = toDesign(event.button.x, event.button.y, view, pixelsPerUnit);
      input.touchBegan(kTouchId, lastTouch_);
      break;
    case SDL_MOUSEMOTION:
      if (!touching_) break;
      lastTouch_ = toDesign(event.motion.x, event.motion.y, view, pixelsPerUnit);
      input.touchMoved(kTouchId, lastTouch_);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !touching_) break;
      touching_ = false;
      lastTouch_ = toDesign(event.button.x, event.button.y, view, pixelsPerUnit);
      input.touchEnded(kTouchId, lastTouch_);
      break;
    case SDL_KEYDOWN:
      // A held key is one press, not a stream of them.
      if (!event.key.repeat) input.keyPressed(keyCodeFor(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      input.keyReleased(keyCodeFor(event.key.keysym.sym));
      break;
    default:
      break;
  }
}

void InputTranslator::windowEvent(const SDL_WindowEvent& event) {
  using Signal = AppActivity::Signal;
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      Director::instance().end();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      activity(Signal::FocusLost);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      activity(Signal::FocusGained);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      activity(Signal::Minimized);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      activity(Signal::Restored);
      break;
    case SDL_WINDOWEVENT_HIDDEN:
      activity(Signal::Hidden);
      break;
    case SDL_WINDOWEVENT_SHOWN:
      activity(Signal::Shown);
      break;
    default:
      break;
  }
}

void InputTranslator::activity(AppActivity::Signal signal) {
  const auto change = activity_.apply(signal);
  Application* app = Application::instance();
  if (change == AppActivity::Change::ToBackground) {
    // A press held while the window goes away will never see its release.
    if (touching_) {
      touching_ = false;
      Director::instance().eventDispatcher().touchCancelled(kTouchId, lastTouch_);
    }
    if (app) app->applicationDidEnterBackground();
  } else if (change == AppActivity::Change::ToForeground) {
    if (app) app->applicationWillEnterForeground();
  }
}

}  // namespace engine::sdl
