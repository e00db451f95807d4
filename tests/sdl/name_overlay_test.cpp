// The tester's overlay: boxes round the visible named nodes over the frame (hit areas in magenta,
// pictures and layers in yellow), nothing for backgrounds, hidden or unnamed nodes.
#include "engine/sdl/render/name_overlay.h"

#include "engine/sdl/screenshot.h"
#include "engine/sdl/window.h"
#include "render_fixture.h"

namespace sdl_test {
namespace {

// Both are compared with a tolerance of 0 below, so they have to equal the colours the overlay
// draws with exactly.
constexpr Rgb kMagenta{255, 0, 255}, kYellow{255, 220, 0};

class NameOverlayTest : public RenderTest {
 protected:
  // The frame as a screenshot draws it, read back pixel by pixel at design points.
  std::function<Rgb(float, float)> shot(bool names) {
    // Each kind of shot has its own file name, so a test can take both without one overwriting the
    // other.
    const std::string path = (dir() / (names ? "names.png" : "plain.png")).string();
    EXPECT_TRUE(engine::sdl::writeScreenshot(path, names));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_TRUE(loaded);
    // Converted to 32 bits a pixel, so the reader below can index the pixels as Uint32 with pitch
    // / 4 to a row.
    auto rgba = std::shared_ptr<SDL_Surface>(
        SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    // The returned function shares ownership of the surface, which therefore lives as long as the
    // reader does and is freed with its last copy.
    return [rgba](float x, float y) {
      // Design y counts up and picture rows count down: y 150 reads row 618. Points need y above
      // 0, as 0 would give row 768, one past the last of 768 rows.
      const int px = static_cast<int>(x), py = 768 - static_cast<int>(y);
      Uint8 r, g, b;
      SDL_GetRGB(static_cast<Uint32*>(rgba->pixels)[py * (rgba->pitch / 4) + px], rgba->format, &r,
                 &g, &b);
      return Rgb{r, g, b};
    };
  }
};

engine::NodePtr node(const std::string& name, engine::Rect r) {
  auto n = engine::Node::create();
  n->setName(name);
  n->setPosition(r.origin);
  n->setContentSize(r.size);
  return n;
}

TEST_F(NameOverlayTest, BoxesTheVisibleNamedNodesOnly) {
  auto layer = engine::LayerColor::create({0, 255, 0, 255});
  layer->setName("Background");
  layer->addChild(node("Area", {100, 100, 200, 100}));
  auto panel = engine::LayerColor::create({0, 0, 255, 255}, 200, 100);
  panel->setName("Panel");
  panel->setPosition(500, 300);
  layer->addChild(panel);
  // Named and sized like a node that gets a box, so only its visibility can keep the box away at
  // (100, 450), on its left edge.
  auto hidden = node("Hidden", {100, 400, 100, 100});
  hidden->setVisible(false);
  layer->addChild(hidden);
  layer->addChild(node("", {600, 500, 100, 100}));
  show(layer);

  // The plain shot shows green at the very point where the other shows magenta, so the box comes
  // from the overlay and not from the scene.
  const auto plain = shot(false);
  const auto names = shot(true);
  EXPECT_RGB_NEAR(plain(100, 150), kGreen, 0);
  EXPECT_RGB_NEAR(names(100, 150), kMagenta, 0) << "the hit area's left edge";
  EXPECT_RGB_NEAR(names(200, 130), kGreen, 0) << "inside it";
  EXPECT_RGB_NEAR(names(500, 350), kYellow, 0) << "the panel's left edge";
  EXPECT_RGB_NEAR(names(600, 350), kBlue, 0) << "inside the panel";
  EXPECT_RGB_NEAR(names(100, 450), kGreen, 0) << "hidden";
  EXPECT_RGB_NEAR(names(600, 550), kGreen, 0) << "unnamed";
  EXPECT_RGB_NEAR(names(0, 384), kGreen, 0) << "the background gets no box";
}

}  // namespace
}  // namespace sdl_test
