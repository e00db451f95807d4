// A view that goes away while its page is in flight hears nothing more and breaks nothing.
#include <gtest/gtest.h>

#include "web_view_fixture.h"

namespace engine::test {
namespace {

using Answer = LocalHttpServer::Answer;

// Long transfer limits, so only the cancellation can end a held fetch within the wait's guard.
class ViewLifetimeTest : public WebViewTest {
 protected:
  void SetUp() override {
    SetUpWith({std::chrono::milliseconds(120000), std::chrono::milliseconds(120000), 2 << 20});
    server_.route("/held", Answer::heldPage("<title>Late</title>"));
    server_.route("/page", Answer::page("<title>Page</title>"));
  }

  void dropView() {
    view_->removeFromParent();
    view_.reset();
  }
};

TEST_F(ViewLifetimeTest, DestroyedWhileTheServerIsSilentTheFetchStops) {
  view_->loadURL(server_.url("/held"));
  ASSERT_TRUE(server_.waitForRequest("/held"));
  dropView();
  EXPECT_TRUE(waitForFetchesToEnd());
  server_.release();
  Director::instance().drainMainThreadQueue();
  EXPECT_TRUE(reports_.empty());
}

TEST_F(ViewLifetimeTest, DestroyedWithItsAnswerAlreadyQueuedTheAnswerIsDropped) {
  view_->loadURL(server_.url("/page"));
  // The fetch has ended, so its answer waits in the main-thread queue.
  ASSERT_TRUE(server_.waitForRequest("/page"));
  ASSERT_TRUE(waitForFetchesToEnd());
  dropView();
  Director::instance().drainMainThreadQueue();
  EXPECT_TRUE(reports_.empty());
}

TEST_F(ViewLifetimeTest, ClosingThePageFromItsFinishCallbackIsSafe) {
  view_->setOnDidFinishLoading([this](WebView*, const std::string& url) {
    reports_.push_back("finish " + url);
    dropView();
  });
  view_->loadURL(server_.url("/page"));
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(reports_, std::vector<std::string>{"finish " + server_.url("/page")});
}

}  // namespace
}  // namespace engine::test
