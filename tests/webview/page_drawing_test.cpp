// What the desktop web view draws: a white sheet in its frame, the title, a row per link, and
// nothing past the frame or while hidden. Drawn offscreen with SDL's software renderer.
#include <gtest/gtest.h>

#include "../sdl/render_fixture.h"
#include "engine/nodes/web_view.h"
#include "engine/sdl/desktop_platform.h"
#include "engine/sdl/web/sdl_web_view.h"
#include "local_http_server.h"
#include "wait_until.h"

namespace engine::test {
namespace {

using sdl_test::kRed;
using sdl_test::kWhite;
using sdl_test::Rgb;

constexpr Rect kFrame{112, 84, 800, 600};
constexpr Rgb kRowFill{238, 242, 248};

class PageDrawingTest : public sdl_test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    setPlatform(std::make_unique<sdl::DesktopPlatform>(sdl::WindowOptions{}));
    auto layer = LayerColor::create({255, 0, 0, 255});
    view_ = WebView::create();
    view_->setContentSize(kFrame.size);
    view_->setPosition(kFrame.minX() + kFrame.size.width / 2,
                       kFrame.minY() + kFrame.size.height / 2);
    layer->addChild(view_);
    scene_ = show(layer);
  }

  void TearDown() override {
    view_.reset();
    scene_.reset();
    RenderTest::TearDown();
    EXPECT_TRUE(waitUntil([] { return sdl::web::FetchThreads::instance().running() == 0; }, false));
    setPlatform(nullptr);
  }

  void loadLinks(int count) {
    std::string html = "<title>Nolu and friends</title>";
    for (int i = 0; i < count; ++i) html += "<a href='/s" + std::to_string(i) + "'>Story</a>";
    server_.route("/", LocalHttpServer::Answer::page(html));
    bool finished = false;
    view_->setOnDidFinishLoading([&](WebView*, const std::string&) { finished = true; });
    view_->loadURL(server_.url("/"));
    ASSERT_TRUE(waitUntil([&] { return finished; }));
  }

  sdl::web::SdlWebView& impl() { return *static_cast<sdl::web::SdlWebView*>(view_->impl()); }

  // A design point inside row `row`, near its right end where no text is.
  Vec2 inRow(size_t row) {
    const Rect& r = impl().layout().rows.at(row);
    return view_->convertToWorldSpace({r.maxX() - 10, r.minY() + r.size.height / 2});
  }

  // Pixels in the title's box that are clearly darker than the sheet.
  int inkInTitle() {
    const Rect& t = impl().layout().title;
    int dark = 0;
    for (float x = t.minX(); x < t.maxX(); x += 2) {
      for (float y = t.minY(); y < t.maxY(); y += 2) {
        const Vec2 p = view_->convertToWorldSpace({x, y});
        if (at(p.x, p.y).r < 128) ++dark;
      }
    }
    return dark;
  }

  LocalHttpServer server_;
  ScenePtr scene_;
  std::shared_ptr<WebView> view_;
};

TEST_F(PageDrawingTest, DrawsTheSheetTitleAndRowsInsideTheFrameOnly) {
  loadLinks(40);
  draw();
  EXPECT_RGB_NEAR(at(kFrame.maxX() - 3, kFrame.minY() + kFrame.size.height / 2), kWhite, 2);
  EXPECT_RGB_NEAR(at(kFrame.minX() - 20, kFrame.minY() + 20), kRed, 2);
  EXPECT_RGB_NEAR(at(inRow(0).x, inRow(0).y), kRowFill, 2);
  EXPECT_GT(inkInTitle(), 50);
  // The list runs on below the frame, where nothing of it shows.
  ASSERT_LT(view_->convertToWorldSpace(impl().layout().rows.back().origin).y, kFrame.minY());
  EXPECT_RGB_NEAR(at(kFrame.minX() + 100, kFrame.minY() - 20), kRed, 2);
}

TEST_F(PageDrawingTest, APressedRowIsTintedAndAHiddenViewDrawsNothing) {
  loadLinks(3);
  const Vec2 row = inRow(1);
  Director::instance().eventDispatcher().touchBegan(0, row);
  draw();
  const Rgb pressed = at(row.x, row.y);
  EXPECT_FALSE(sdl_test::near(pressed, kRowFill, 8)) << pressed;
  EXPECT_RGB_NEAR(at(inRow(0).x, inRow(0).y), kRowFill, 2);
  Director::instance().eventDispatcher().touchCancelled(0, row);
  view_->hide();
  draw();
  EXPECT_RGB_NEAR(at(row.x, row.y), kRed, 2);
}

}  // namespace
}  // namespace engine::test
