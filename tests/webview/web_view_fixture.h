// A running scene holding one desktop web view, a page server on 127.0.0.1, and a record of
// the view's reports.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/layer.h"
#include "engine/nodes/web_view.h"
#include "engine/platform/platform.h"
#include "engine/scene/director.h"
#include "engine/sdl/web/fetch_threads.h"
#include "engine/sdl/web/sdl_web_view.h"
#include "local_http_server.h"
#include "wait_until.h"

namespace engine::test {

class WebPlatform : public Platform {
 public:
  explicit WebPlatform(sdl::web::FetchLimits limits) : limits_(limits) {}
  std::unique_ptr<WebViewImpl> createWebView() override {
    return std::make_unique<sdl::web::SdlWebView>(limits_);
  }

 private:
  sdl::web::FetchLimits limits_;
};

class WebViewTest : public ::testing::Test {
 protected:
  // The frame of the view in the scene: 800 x 600 points centred on (512, 384).
  static constexpr Rect kFrame{112, 84, 800, 600};

  void SetUp() override { SetUpWith({}); }

  void SetUpWith(sdl::web::FetchLimits limits) {
    Director::instance().reset();
    setPlatform(std::make_unique<WebPlatform>(limits));
    scene_ = Scene::create();
    layer_ = Layer::create();
    scene_->addChild(layer_);
    Director::instance().runWithScene(scene_);
    view_ = WebView::create();
    view_->setContentSize({kFrame.size.width, kFrame.size.height});
    view_->setPosition(kFrame.minX() + kFrame.size.width / 2,
                       kFrame.minY() + kFrame.size.height / 2);
    layer_->addChild(view_);
    record(*view_);
  }

  void TearDown() override {
    layer_.reset();
    scene_.reset();
    view_.reset();
    Director::instance().reset();
    EXPECT_TRUE(waitForFetchesToEnd()) << "a fetch outlived its test";
    setPlatform(nullptr);
  }

  // Replies `allow` to every should-start question, recording it.
  void record(WebView& view) {
    view.setOnShouldStartLoading([this](WebView*, const std::string& url) {
      reports_.push_back("start " + url);
      return allow_;
    });
    view.setOnDidFinishLoading(
        [this](WebView*, const std::string& url) { reports_.push_back("finish " + url); });
    view.setOnDidFailLoading(
        [this](WebView*, const std::string& url) { reports_.push_back("fail " + url); });
  }

  sdl::web::SdlWebView& impl() { return *static_cast<sdl::web::SdlWebView*>(view_->impl()); }

  // Until the view reports a finish or a failure.
  bool waitForEnd() {
    return waitUntil([this] {
      for (const auto& r : reports_) {
        if (r.starts_with("finish ") || r.starts_with("fail ")) return true;
      }
      return false;
    });
  }

  // Until every fetching thread has ended, leaving their answers in the queue.
  static bool waitForFetchesToEnd() {
    return waitUntil([] { return sdl::web::FetchThreads::instance().running() == 0; }, false);
  }

  // Until nothing is being fetched and every delivery has been handled.
  bool waitForQuiet() {
    return waitUntil([this] {
      return sdl::web::FetchThreads::instance().running() == 0 && (!view_ || !impl().loading());
    });
  }

  // A tap in the middle of row `row`, through the scene's input.
  void tapRow(size_t row) {
    const Rect& r = impl().layout().rows.at(row);
    const Vec2 local(r.minX() + r.size.width / 2, r.minY() + r.size.height / 2 + impl().scroll());
    tapAt(view_->convertToWorldSpace(local));
  }

  static void tapAt(Vec2 world) {
    auto& input = Director::instance().eventDispatcher();
    input.touchBegan(0, world);
    input.touchEnded(0, world);
  }

  LocalHttpServer server_;
  ScenePtr scene_;
  LayerPtr layer_;
  std::shared_ptr<WebView> view_;
  std::vector<std::string> reports_;
  bool allow_ = true;
};

}  // namespace engine::test
