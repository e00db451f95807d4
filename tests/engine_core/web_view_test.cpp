/*
 * Follows a WebView through its trace events and its callbacks. Each operation leaves a "webview"
 * event, and current() gives the page that is on the running scene, or null. The tests play the
 * platform's part by calling the notify methods, which pass the report on to the callbacks set on
 * the page.
 */
#include "engine/nodes/web_view.h"

#include "engine_fixture.h"

namespace engine::test {
namespace {

class WebViewTest : public EngineTest {};

TEST_F(WebViewTest, ItsUseIsTracedAndTheRunningOneIsCurrent) {
  auto layer = Layer::create();
  runScene(layer);
  auto offScene = WebView::create();
  auto page = WebView::create();
  layer->addChild(page);
  EXPECT_EQ(WebView::current(), page.get());
  page->loadURL("https://example.org/brand");
  page->hide();
  page->show();
  page->removeFromParent();
  EXPECT_EQ(WebView::current(), nullptr);
  // Letting go of the removed page must not trace a second "remove". The page that was never on
  // the scene appears only through its "create".
  page.reset();
  std::vector<std::string> ops;
  for (const auto& e : eventsOf("webview")) ops.push_back(e["op"]);
  EXPECT_EQ(ops, (std::vector<std::string>{"create", "create", "load", "hide", "show", "remove"}));
  EXPECT_EQ(eventsOf("webview")[2]["url"], "https://example.org/brand");
}

TEST_F(WebViewTest, ReportsReachTheCallbacksEvenWhenTheyCloseThePage) {
  auto layer = Layer::create();
  runScene(layer);
  auto page = WebView::create();
  layer->addChild(page);
  std::vector<std::string> got;
  page->setOnShouldStartLoading([&](WebView*, const std::string& url) {
    got.push_back("start " + url);
    // rfind from position 0 can match only at the start, so this refuses addresses beginning with
    // "quelto:" and allows the rest.
    return url.rfind("quelto:", 0) != 0;
  });
  page->setOnDidFinishLoading([&](WebView* v, const std::string& url) {
    got.push_back("finish " + url);
    v->removeFromParent();
  });
  page->setOnDidFailLoading(
      [&](WebView*, const std::string& url) { got.push_back("fail " + url); });
  WebView* raw = page.get();
  // Now only the layer owns the page, so raw is valid just as long as the page stays there. The
  // finish callback removes it, which can destroy the page inside its own notify call; that report
  // must come last, and raw must not be used after it.
  page.reset();
  EXPECT_TRUE(raw->notifyShouldStart("https://a"));
  EXPECT_FALSE(raw->notifyShouldStart("quelto:exit"));
  raw->notifyDidFail("https://b");
  raw->notifyDidFinish("https://a");
  EXPECT_EQ(got, (std::vector<std::string>{"start https://a", "start quelto:exit", "fail https://b",
                                           "finish https://a"}));
  EXPECT_EQ(WebView::current(), nullptr);
}

}  // namespace
}  // namespace engine::test
