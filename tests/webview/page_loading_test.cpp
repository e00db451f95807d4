// Loading pages from a server on 127.0.0.1: what the view reports, and what it shows.
#include <gtest/gtest.h>

#include "web_view_fixture.h"

namespace engine::test {
namespace {

using Answer = LocalHttpServer::Answer;

using sdl::web::PageContent;

// One page covers three link forms: the absolute link passes unchanged, the relative one resolves
// against the directory /brand/ and also has its nested bold flattened into "The second story",
// and the nolu-close link keeps its own scheme.
const char* kBrandPage = R"(<!doctype html>
<html><head><title>Nolu and friends</title></head>
<body>
  <a href="https://example.org/apps">All our apps</a>
  <a href="more/second.html">The <b>second</b> story</a>
  <a href="nolu-close://done">Close</a>
</body></html>)";

class PageLoadingTest : public WebViewTest {
 protected:
  void SetUp() override {
    WebViewTest::SetUp();
    server_.route("/brand/index.html", Answer::page(kBrandPage));
    server_.route("/brand/more/second.html", Answer::page("<title>Second</title>"));
  }
};

TEST_F(PageLoadingTest, FinishesWithTheTitleAndTheLinksOfThePage) {
  const std::string page = server_.url("/brand/index.html");
  view_->loadURL(page);
  ASSERT_TRUE(waitForEnd());
  // The scene's own first load asks nothing.
  EXPECT_EQ(reports_, std::vector<std::string>{"finish " + page});
  EXPECT_EQ(impl().pageUrl(), page);
  EXPECT_EQ(impl().page(),
            (PageContent{"Nolu and friends",
                         {{"All our apps", "https://example.org/apps"},
                          {"The second story", server_.url("/brand/more/second.html")},
                          {"Close", "nolu-close://done"}}}));
}

// An address with an unfetchable scheme fails without any request, but the report still waits for
// the main-thread queue. If loadURL reported it directly, the handler set two lines later would
// miss it and waitUntil would run into its guard.
TEST_F(PageLoadingTest, ReportsFromTheQueueSoCallbacksSetAfterTheLoadStillHearThem) {
  auto view = WebView::create();
  layer_->addChild(view);
  view->loadURL("nolu-close://done");
  std::vector<std::string> seen;
  view->setOnDidFailLoading([&](WebView*, const std::string& url) { seen.push_back(url); });
  ASSERT_TRUE(waitUntil([&] { return !seen.empty(); }));
  EXPECT_EQ(seen, std::vector<std::string>{"nolu-close://done"});
}

struct FailureCase {
  const char* name;
  // A function rather than a string, because the cases are listed at namespace scope, where no
  // fixture and so no server address exists yet.
  std::function<std::string(LocalHttpServer&)> address;
};

class FailingLoadTest : public WebViewTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailingLoadTest, ReportsAFailureAndNoFinish) {
  server_.route("/broken", Answer::page("oops", 500));
  // The body is 3,145,728 bytes. It has to stay above the size limit that a default FetchLimits
  // sets, or TooLarge would finish instead of failing.
  server_.route("/large", Answer::page(std::string(3 << 20, 'x')));
  // Worked out once and kept, so that RefusedPort loads and expects the same port instead of
  // asking for one twice.
  const std::string address = GetParam().address(server_);
  view_->loadURL(address);
  ASSERT_TRUE(waitForEnd());
  // Comparing the whole list also rules out a second failure, a finish, and a should-start
  // question for an address the program itself loads.
  EXPECT_EQ(reports_, std::vector<std::string>{"fail " + address});
  EXPECT_TRUE(impl().page().links.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, FailingLoadTest,
    ::testing::Values(
        FailureCase{"NotFound", [](LocalHttpServer& s) { return s.url("/missing"); }},
        FailureCase{"ServerError", [](LocalHttpServer& s) { return s.url("/broken"); }},
        FailureCase{"TooLarge", [](LocalHttpServer& s) { return s.url("/large"); }},
        FailureCase{"RefusedPort",
                    [](LocalHttpServer&) {
                      return "http://127.0.0.1:" + std::to_string(refusedPort()) + "/";
                    }},
        FailureCase{"BadPort",
                    [](LocalHttpServer&) { return std::string("http://127.0.0.1:99999/"); }},
        FailureCase{"ExitScheme",
                    [](LocalHttpServer&) { return std::string("nolu-close://done"); }},
        FailureCase{"LocalFile",
                    [](LocalHttpServer&) { return std::string("file:///etc/hostname"); }},
        FailureCase{"Script", [](LocalHttpServer&) { return std::string("javascript:alert(1)"); }}),
    [](const auto& info) { return std::string(info.param.name); });

class ShortTimeoutTest : public WebViewTest {
 protected:
  void SetUp() override {
    // The 300 ms limit is far below both the 10 s one and the 30 s guard of waitUntil, so a held
    // answer ends the load long before the wait gives up.
    SetUpWith({std::chrono::milliseconds(10000), std::chrono::milliseconds(300), 2 << 20});
  }
};

TEST_F(ShortTimeoutTest, ASilentServerFailsAtTheTransferTimeout) {
  server_.route("/silent", Answer::heldPage("late"));
  view_->loadURL(server_.url("/silent"));
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(reports_, std::vector<std::string>{"fail " + server_.url("/silent")});
  // Let go only after the failure was recorded, so the answer itself cannot have ended the load.
  server_.release();
}

TEST_F(PageLoadingTest, ANewLoadReplacesTheOneInFlight) {
  server_.route("/slow", Answer::heldPage("<title>Slow</title>"));
  view_->loadURL(server_.url("/slow"));
  // Without this wait the second load could replace the first before its request went out, and
  // nothing would be in flight.
  ASSERT_TRUE(server_.waitForRequest("/slow"));
  view_->loadURL(server_.url("/brand/index.html"));
  server_.release();
  ASSERT_TRUE(waitForEnd());
  // waitForEnd returns at the first finish. Draining on until no fetch runs gives a stray report
  // of the slow page time to show up in the list.
  ASSERT_TRUE(waitForQuiet());
  EXPECT_EQ(reports_, std::vector<std::string>{"finish " + server_.url("/brand/index.html")});
  EXPECT_EQ(impl().page().title, "Nolu and friends");
}

}  // namespace
}  // namespace engine::test
