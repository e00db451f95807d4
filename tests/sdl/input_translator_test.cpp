// SDL events as the engine receives them: mouse as the touch in design points (not on the bands
// round a letterboxed book), the back keys and no others, key taps on named buttons, F11, the
// window's focus and size as background and foreground, and closing as the end.
#include "engine/sdl/input_translator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/layer.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

namespace engine::sdl {
namespace {

class RecordingApp : public Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { calls.emplace_back("background"); }
  void applicationWillEnterForeground() override { calls.emplace_back("foreground"); }
  std::vector<std::string> calls;
};

class InputTranslatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::instance().reset();
    // 2048 x 1536 pixels for a 1024 x 768 window: two pixels per window unit.
    view_ = std::make_shared<View>("test", Size(2048, 1536));
    view_->setDesignResolutionSize(1024, 768, ResolutionPolicy::ShowAll);
    Director::instance().setView(view_);
    layer_ = Layer::create();
    auto touches = TouchListener::create();
    touches->onTouchBegan = [this](Touch* t, Event*) {
      log_.push_back("began " + where(t->location));
      return true;
    };
    touches->onTouchMoved = [this](Touch* t, Event*) {
      log_.push_back("moved " + where(t->location));
    };
    touches->onTouchEnded = [this](Touch* t, Event*) {
      log_.push_back("ended " + where(t->location));
    };
    touches->onTouchCancelled = [this](Touch*, Event*) { log_.emplace_back("cancelled"); };
    auto keys = KeyboardListener::create();
    keys->onKeyPressed = [this](KeyCode k, Event*) {
      log_.push_back(std::string("press ") + keyName(k));
    };
    keys->onKeyReleased = [this](KeyCode k, Event*) {
      log_.push_back(std::string("release ") + keyName(k));
    };
    auto& dispatcher = Director::instance().eventDispatcher();
    dispatcher.addListenerWithSceneGraphPriority(touches, layer_.get());
    dispatcher.addListenerWithSceneGraphPriority(keys, layer_.get());
    auto scene = Scene::create();
    scene->addChild(layer_);
    Director::instance().runWithScene(scene);
  }

  void TearDown() override { Director::instance().reset(); }

  static std::string where(Vec2 p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
  }

  void send(const SDL_Event& e) { input_.handle(e, *view_, mapping_); }

  void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    send(e);
  }

  void key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    send(e);
  }

  void window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    send(e);
  }

  std::shared_ptr<View> view_;
  PointerMapping mapping_{Vec2(2, 2), Vec2(0, 0), Size(2048, 1536), std::nullopt};
  LayerPtr layer_;
  InputTranslator input_;
  std::vector<std::string> log_;
};

TEST_F(InputTranslatorTest, TheLeftButtonIsTheOneTouchInDesignPoints) {
  mouse(SDL_MOUSEBUTTONDOWN, 512, 384);  // the window's centre
  mouse(SDL_MOUSEMOTION, 0, 0);          // its top-left corner
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
  mouse(SDL_MOUSEBUTTONUP, 1024, 768);  // its bottom-right corner
  mouse(SDL_MOUSEMOTION, 100, 100);     // no button: no touch
  EXPECT_EQ(log_, (std::vector<std::string>{"began 512,384", "moved 0,768", "ended 1024,0"}));
}

TEST_F(InputTranslatorTest, OnlyTheBackKeysReachTheBookAndAHeldKeyPressesOnce) {
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYDOWN, SDLK_ESCAPE, true);
  key(SDL_KEYUP, SDLK_ESCAPE);
  key(SDL_KEYDOWN, SDLK_BACKSPACE);
  key(SDL_KEYUP, SDLK_BACKSPACE);
  // A child's hand on the keyboard: letters, space, Enter, the menu key, the arrows (no scene
  // here has the buttons they press), F11 without a window.
  for (SDL_Keycode other :
       {SDLK_a, SDLK_SPACE, SDLK_RETURN, SDLK_MENU, SDLK_LEFT, SDLK_RIGHT, SDLK_F11, SDLK_F2}) {
    key(SDL_KEYDOWN, other);
    key(SDL_KEYUP, other);
  }
  EXPECT_EQ(log_,
            (std::vector<std::string>{"press back", "release back", "press back", "release back"}));
}

TEST_F(InputTranslatorTest, F11SwitchesFullscreenOncePerPress) {
  int toggles = 0;
  input_.setFullscreenKey([&toggles] { ++toggles; });
  key(SDL_KEYDOWN, SDLK_F11);
  key(SDL_KEYDOWN, SDLK_F11, true);
  key(SDL_KEYUP, SDLK_F11);
  EXPECT_EQ(toggles, 1);
  EXPECT_TRUE(log_.empty());
}

TEST_F(InputTranslatorTest, AKeyTapPressesTheNamedButtonOfItsScenesOnly) {
  // A 100 x 60 button whose centre is at (974, 45), as the story pages' next button.
  auto next = Node::create();
  next->setName("ButtonNext");
  next->setContentSize(Size(100, 60));
  next->setAnchorPoint(Vec2(0.5f, 0.5f));
  next->setPosition(Vec2(974, 45));
  layer_->addChild(next);
  layer_->setName("SceneTest");
  input_.setKeyTaps({{SDLK_RIGHT, "Scene", "ButtonNext"},
                     {SDLK_LEFT, "Scene", "ButtonPrev"},
                     {SDLK_UP, "SceneRead", "ButtonNext"}});
  key(SDL_KEYDOWN, SDLK_RIGHT);
  key(SDL_KEYDOWN, SDLK_RIGHT, true);
  key(SDL_KEYUP, SDLK_RIGHT);
  key(SDL_KEYDOWN, SDLK_LEFT);  // no such button here
  key(SDL_KEYDOWN, SDLK_UP);    // not a scene of that kind
  next->setVisible(false);
  key(SDL_KEYDOWN, SDLK_RIGHT);  // hidden: not pressed
  EXPECT_EQ(log_, (std::vector<std::string>{"began 974,45", "ended 974,45"}));
}

TEST_F(InputTranslatorTest, TheBandsRoundALetterboxedBookAreNotTouches) {
  // A 1024 x 1000 window: the book is 1024 x 768 from y = 116, in pixels one a unit.
  mapping_ = PointerMapping{Vec2(1, 1), Vec2(0, 116), Size(1024, 768), std::nullopt};
  view_->setFrameSize(Size(1024, 768));
  mouse(SDL_MOUSEBUTTONDOWN, 512, 50);  // the band above
  mouse(SDL_MOUSEBUTTONUP, 512, 50);
  mouse(SDL_MOUSEBUTTONDOWN, 512, 116 + 384);
  mouse(SDL_MOUSEBUTTONUP, 0, 116);  // the book's top-left corner
  EXPECT_EQ(log_, (std::vector<std::string>{"began 512,384", "ended 0,768"}));
}

TEST_F(InputTranslatorTest, FocusAndMinimisingReachTheApplicationOnceEachWay) {
  RecordingApp app;
  mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  window(SDL_WINDOWEVENT_MINIMIZED);
  window(SDL_WINDOWEVENT_RESTORED);
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
  // The press held while the window went away is cancelled; its release is not a touch.
  mouse(SDL_MOUSEBUTTONUP, 100, 100);
  EXPECT_EQ(log_, (std::vector<std::string>{"began 100,668", "cancelled"}));
}

TEST_F(InputTranslatorTest, ClosingTheWindowEndsTheApplication) {
  window(SDL_WINDOWEVENT_CLOSE);
  EXPECT_TRUE(Director::instance().hasEnded());
  Director::instance().reset();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  send(quit);
  EXPECT_TRUE(Director::instance().hasEnded());
}

}  // namespace
}  // namespace engine::sdl
