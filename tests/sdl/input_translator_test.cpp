// SDL events as the engine receives them: mouse as the touch in design points, keys, the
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
  void applicationDidEnterBackground() override { calls.push_back("background"); }
  void applicationWillEnterForeground() override { calls.push_back("foreground"); }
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
    touches->onTouchCancelled = [this](Touch*, Event*) { log_.push_back("cancelled"); };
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

  void send(const SDL_Event& e) { input_.handle(e, *view_, Vec2(2, 2)); }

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

TEST_F(InputTranslatorTest, KeysAreBackMenuOrOtherAndAHeldKeyPressesOnce) {
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYDOWN, SDLK_ESCAPE, true);
  key(SDL_KEYUP, SDLK_ESCAPE);
  key(SDL_KEYDOWN, SDLK_BACKSPACE);
  key(SDL_KEYUP, SDLK_a);
  key(SDL_KEYDOWN, SDLK_MENU);
  EXPECT_EQ(log_, (std::vector<std::string>{"press back", "release back", "press back",
                                            "release other", "press menu"}));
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
