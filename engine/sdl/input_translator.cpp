/*
 * Routes SDL events by type to the director's event dispatcher, to its end() or to the
 * application's activity callbacks. A pointer position goes from window units to pixels of the
 * book's area, where presses are tested against the area and the back button, and then through the
 * view into design coordinates. Mouse and key taps share one touch number, so touching_ guards it:
 * a tap is refused while the mouse holds the touch, and going to the background cancels a held
 * one.
 */
#include "engine/sdl/input_translator.h"

#include "engine/nodes/class_name.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

namespace engine::sdl {

namespace {

// The mouse is touch number 0.
constexpr int kTouchId = 0;

// At 2 pixels per unit with the book starting at x = 100, a mouse x of 80 gives 60. Left of or
// above the book the result is negative, which inside() refuses.
Vec2 toPixels(int x, int y, const PointerMapping& m) {
  return Vec2(x * m.pixelsPerUnit.x - m.origin.x, y * m.pixelsPerUnit.y - m.origin.y);
}

bool inside(Vec2 p, const PointerMapping& m) {
  return p.x >= 0 && p.y >= 0 && p.x < m.size.width && p.y < m.size.height;
}

bool onBackButton(Vec2 p, const PointerMapping& m) {
  if (!m.backButton) return false;
  const SDL_Rect& b = *m.backButton;
  return p.x >= b.x && p.y >= b.y && p.x < b.x + b.w && p.y < b.y + b.h;
}

// The visible node of that name in the tree, depth first.
const Node* visibleNamed(const Node& node, const std::string& name) {
  // A hidden node ends the search of its whole subtree, so a child that is itself visible is not
  // found under a hidden parent.
  if (!node.isVisible()) return nullptr;
  if (node.name() == name) return &node;
  for (const auto& child : node.children()) {
    if (const Node* found = visibleNamed(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

std::optional<KeyCode> bookKeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return KeyCode::Back;
    default:
      return std::nullopt;
  }
}

void InputTranslator::handle(const SDL_Event& event, const View& view,
                             const PointerMapping& mapping) {
  auto& input = Director::instance().eventDispatcher();
  switch (event.type) {
    case SDL_QUIT:
      Director::instance().end();
      break;
    case SDL_WINDOWEVENT:
      windowEvent(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN: {
      // While a touch or a back button press is held, another press is ignored, so no second touch
      // begins before the first has ended.
      if (event.button.button != SDL_BUTTON_LEFT || touching_ || pressingBackButton_) break;
      // A press on the bands round the book is not on the book.
      const Vec2 px = toPixels(event.button.x, event.button.y, mapping);
      if (!inside(px, mapping)) break;
      if (onBackButton(px, mapping)) {
        // The back key is pressed and released at once; the flag stays set until the mouse button
        // comes up, and touching_ stays false, so that release ends no touch.
        pressingBackButton_ = true;
        input.keyPressed(KeyCode::Back);
        input.keyReleased(KeyCode::Back);
        break;
      }
      touching_ = true;
      lastTouch_ = view.screenToDesign(px);
      input.touchBegan(kTouchId, lastTouch_);
      break;
    }
    case SDL_MOUSEMOTION:
      if (!touching_) break;
      // There is no test against the book's area here: a drag that began on the book goes on
      // outside it, with positions beyond its edges.
      lastTouch_ = view.screenToDesign(toPixels(event.motion.x, event.motion.y, mapping));
      input.touchMoved(kTouchId, lastTouch_);
      break;
    case SDL_MOUSEBUTTONUP:
      // Cleared before the touching_ test below, which leaves the case early after a press on the
      // back button.
      if (event.button.button == SDL_BUTTON_LEFT) pressingBackButton_ = false;
      if (event.button.button != SDL_BUTTON_LEFT || !touching_) break;
      touching_ = false;
      lastTouch_ = view.screenToDesign(toPixels(event.button.x, event.button.y, mapping));
      input.touchEnded(kTouchId, lastTouch_);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(event.key);
      break;
    default:
      break;
  }
}

void InputTranslator::key(const SDL_KeyboardEvent& event) {
  auto& input = Director::instance().eventDispatcher();
  const SDL_Keycode sym = event.keysym.sym;
  if (const auto bookKey = bookKeyFor(sym)) {
    // A held key is one press, not a stream of them.
    if (event.type == SDL_KEYUP) {
      input.keyReleased(*bookKey);
    } else if (!event.repeat) {
      input.keyPressed(*bookKey);
    }
    return;
  }
  if (event.type != SDL_KEYDOWN || event.repeat) return;
  // With no fullscreen handler set, F11 goes on to the key taps like any other key.
  if (sym == SDLK_F11 && toggleFullscreen_) {
    toggleFullscreen_();
    return;
  }
  tapNodeFor(sym);
}

bool InputTranslator::tapNodeFor(SDL_Keycode key) {
  Director& director = Director::instance();
  const Scene* scene = director.isInTransition() ? nullptr : director.runningScene();
  // The mouse holds the one touch.
  if (!scene || touching_) return false;
  const std::string running = sceneLabel(*scene);
  for (const auto& tap : taps_) {
    // The name must begin with the prefix: "Story" fits "StoryPage" but not "MyStory", and an
    // empty prefix fits every scene.
    if (tap.key != key || running.rfind(tap.scenePrefix, 0) != 0) continue;
    const Node* node = visibleNamed(*scene, tap.node);
    // The first tap that fits key and scene decides; later ones are not tried when its node is
    // missing or hidden.
    if (!node) return false;
    const Size size = node->contentSize();
    // The centre is taken in the node's own space, (100, 40) for a node of 200 by 80, and then
    // converted. It skips screenToDesign(), since it does not come from window pixels.
    const Vec2 centre = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    director.eventDispatcher().touchBegan(kTouchId, centre);
    director.eventDispatcher().touchEnded(kTouchId, centre);
    return true;
  }
  return false;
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
      // Cleared so that a release arriving later sends no touchEnded after the cancel. The last
      // known position is used because the window signal carries none, and the application hears
      // of the background only after the touch is over.
      touching_ = false;
      Director::instance().eventDispatcher().touchCancelled(kTouchId, lastTouch_);
    }
    if (app) app->applicationDidEnterBackground();
  } else if (change == AppActivity::Change::ToForeground) {
    if (app) app->applicationWillEnterForeground();
  }
}

}  // namespace engine::sdl
