// Redirects are followed by the view itself, each one only after should-start agreed.
#include <gtest/gtest.h>

#include "web_view_fixture.h"

namespace engine::test {
namespace {

using Answer = LocalHttpServer::Answer;

struct RedirectCase {
  const char* name;
  const char* location;  // of the answer to /moved
  bool allow;
  // Expected reports; "@" stands for the server's address.
  std::vector<std::string> reports;
  // The paths the server must have seen, in order. This is what proves that a refused target was
  // not fetched.
  std::vector<std::string> requests;
};

class RedirectTest : public WebViewTest, public ::testing::WithParamInterface<RedirectCase> {
 protected:
  // Turns "start @/target" into "start ", the server's address and "/target". Text without an "@",
  // such as the exit scheme's, comes back unchanged.
  std::string expand(const std::string& text) {
    const size_t at = text.find('@');
    return at == std::string::npos ? text
                                   : text.substr(0, at) + server_.url("") + text.substr(at + 1);
  }
};

TEST_P(RedirectTest, AsksBeforeFollowing) {
  const RedirectCase& c = GetParam();
  server_.route("/moved", Answer::redirect(302, c.location));
  server_.route("/target", Answer::page("<title>Target</title>"));
  server_.route("/loop", Answer::redirect(301, "/loop"));
  allow_ = c.allow;
  view_->loadURL(server_.url("/moved"));
  // A refused redirect ends silently, with neither a finish nor a failure, so waiting for an end
  // would not return in time.
  ASSERT_TRUE(waitForQuiet());
  std::vector<std::string> expected;
  for (const auto& r : c.reports) expected.push_back(expand(r));
  EXPECT_EQ(reports_, expected);
  EXPECT_EQ(server_.requests(), c.requests);
}

const std::string kLoopStart = "start @/loop";

// In EndlessLoop the answer to /moved and those to the first four /loop requests each bring a
// question and a further request. That makes five starts and five /loop requests; the redirect in
// the fifth /loop answer is the sixth in a row and fails without a question.
INSTANTIATE_TEST_SUITE_P(
    Answers, RedirectTest,
    ::testing::Values(
        RedirectCase{"Allowed",
                     "/target",
                     true,
                     {"start @/target", "finish @/target"},
                     {"/moved", "/target"}},
        RedirectCase{"Refused", "/target", false, {"start @/target"}, {"/moved"}},
        RedirectCase{
            "ToTheExitScheme", "nolu-close://done", false, {"start nolu-close://done"}, {"/moved"}},
        RedirectCase{"AllowedButNotFetchable",
                     "nolu-close://done",
                     true,
                     {"start nolu-close://done", "fail nolu-close://done"},
                     {"/moved"}},
        RedirectCase{"EndlessLoop",
                     "/loop",
                     true,
                     {kLoopStart, kLoopStart, kLoopStart, kLoopStart, kLoopStart, "fail @/loop"},
                     {"/moved", "/loop", "/loop", "/loop", "/loop", "/loop"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebViewTest, ARedirectQuestionMayStartAnotherLoad) {
  server_.route("/moved", Answer::redirect(302, "/elsewhere"));
  server_.route("/home", Answer::page("<title>Home</title>"));
  // Replaces only the fixture's should-start handler; its finish and failure handlers go on
  // recording.
  view_->setOnShouldStartLoading([this](WebView* v, const std::string& url) {
    reports_.push_back("start " + url);
    v->loadURL(server_.url("/home"));
    // The agreement belongs to the load that the nested loadURL has just replaced, so it must not
    // lead to a fetch of /elsewhere.
    return true;
  });
  view_->loadURL(server_.url("/moved"));
  ASSERT_TRUE(waitForEnd());
  // Gives a wrongly followed redirect time to show up, as waitForEnd already returns at the finish
  // of /home.
  ASSERT_TRUE(waitForQuiet());
  EXPECT_EQ(reports_, (std::vector<std::string>{"start " + server_.url("/elsewhere"),
                                                "finish " + server_.url("/home")}));
  EXPECT_EQ(server_.requests(), (std::vector<std::string>{"/moved", "/home"}));
}

}  // namespace
}  // namespace engine::test
