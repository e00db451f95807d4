// The desktop's back button over a scene that shows a web page: there only, where it is, what a
// click on it does, and that it shows.
#include "engine/sdl/back_button.h"

#include <gtest/gtest.h>

#include "engine/nodes/web_view.h"
#include "engine/sdl/input_translator.h"
#include "render_fixture.h"

namespace sdl_test {
namespace {

using engine::sdl::backButtonFor;

// Hands the Director a scene with or without a web view and asks backButtonFor for the button's
// rectangle, which comes back empty when the scene holds no web view. The drawing test paints that
// rectangle and reads pixels back from the frame. The click test instead writes the rectangle by
// hand into a PointerMapping, so the translator is tried apart from the search through the scene.
// pageLayer() supplies the web view wherever one is needed.
class BackButtonTest : public RenderTest {
 protected:
  engine::LayerPtr pageLayer() {
    auto layer = engine::Layer::create();
    layer->addChild(engine::WebView::create());
    return layer;
  }
};

TEST_F(BackButtonTest, OnlyOverASceneThatHoldsAWebView) {
  auto& director = engine::Director::instance();
  show(engine::Layer::create());
  EXPECT_FALSE(backButtonFor(director, 1));
  director.replaceScene([this] {
    auto scene = engine::Scene::create();
    scene->addChild(pageLayer());
    return scene;
  }());
  director.tick(1.0f / 60);
  const auto at1 = backButtonFor(director, 1);
  ASSERT_TRUE(at1);
  // 72 design points, 14 from the book's top-left corner, in pixels.
  EXPECT_EQ(at1->x, 14);
  EXPECT_EQ(at1->w, 72);
  // The second argument scales margin and size alike: 14 * 2 = 28 and 72 * 2 = 144.
  const auto at2 = backButtonFor(director, 2);
  ASSERT_TRUE(at2);
  EXPECT_EQ(at2->y, 28);
  EXPECT_EQ(at2->h, 144);
}

TEST_F(BackButtonTest, IsDrawnAsAnOrangeDiscWithAWhiteArrow) {
  show(pageLayer());
  draw();
  const auto button = backButtonFor(engine::Director::instance(), 1);
  ASSERT_TRUE(button);
  engine::sdl::drawBackButton(renderer(), *button);
  // SDL may hold draw calls back in a batch; the flush carries them out before pixels are read.
  SDL_RenderFlush(renderer());
  const int cx = button->x + button->w / 2, cy = button->y + button->h / 2;
  EXPECT_TRUE(near(pixel(cx, cy), kWhite, 8)) << pixel(cx, cy);           // the arrow
  // A third of the height above the centre (72 / 3 = 24 pixels, against a radius of 36) is still
  // inside the disc but clear of the arrow.
  EXPECT_TRUE(near(pixel(cx, cy - button->h / 3), Rgb{255, 102, 0}, 8));  // the disc
  EXPECT_TRUE(near(pixel(button->x + button->w + 4, cy), kBlack, 8));     // beside it
}

TEST_F(BackButtonTest, AClickOnItIsTheBackKeyAndNotATouch) {
  auto layer = pageLayer();
  std::vector<std::string> log;
  auto keys = engine::KeyboardListener::create();
  keys->onKeyPressed = [&log](engine::KeyCode k, engine::Event*) {
    log.push_back(std::string("press ") + engine::keyName(k));
  };
  keys->onKeyReleased = [&log](engine::KeyCode k, engine::Event*) {
    log.push_back(std::string("release ") + engine::keyName(k));
  };
  auto touches = engine::TouchListener::create();
  touches->onTouchBegan = [&log](engine::Touch*, engine::Event*) {
    log.emplace_back("touch");
    return true;
  };
  auto& dispatcher = engine::Director::instance().eventDispatcher();
  dispatcher.addListenerWithSceneGraphPriority(keys, layer.get());
  dispatcher.addListenerWithSceneGraphPriority(touches, layer.get());
  show(layer);
  const engine::View& view = *engine::Director::instance().view();
  // One window pixel is one design point here, with no offset, so click positions compare directly
  // with the button's square, which runs from 14 up to 86 both ways.
  engine::sdl::PointerMapping mapping{engine::Vec2(1, 1), engine::Vec2(0, 0),
                                      engine::Size(1024, 768), SDL_Rect{14, 14, 72, 72}};
  engine::sdl::InputTranslator input;
  auto click = [&](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    input.handle(e, view, mapping);
    // The release reuses the event, so it keeps the button and position of the press.
    e.type = SDL_MOUSEBUTTONUP;
    input.handle(e, view, mapping);
  };
  click(50, 50);
  // The missing "touch" entry matters as much as the two keys: the click must not also reach the
  // page.
  EXPECT_EQ(log, (std::vector<std::string>{"press back", "release back"}));
  log.clear();
  click(500, 400);
  EXPECT_EQ(log, (std::vector<std::string>{"touch"}));
}

}  // namespace
}  // namespace sdl_test
