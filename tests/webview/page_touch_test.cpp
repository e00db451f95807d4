// Taps and drags on the shown page, through the scene's input.
#include <gtest/gtest.h>

#include "engine/input/events.h"
#include "web_view_fixture.h"

namespace engine::test {
namespace {

using Answer = LocalHttpServer::Answer;

class PageTouchTest : public WebViewTest {
 protected:
  // Loads a page of the given links and waits for it.
  void showPage(const std::vector<std::string>& hrefs) {
    std::string html = "<title>Links</title>";
    for (size_t i = 0; i < hrefs.size(); ++i) {
      // Link i becomes row i only if the hrefs are distinct and not mere anchors, since the parser
      // drops the others and later rows would move up. The hrefs go in unescaped, so they must not
      // contain a double quote.
      html += "<a href=\"" + hrefs[i] + "\">Link " + std::to_string(i) + "</a>";
    }
    server_.route("/brand/index.html", Answer::page(html));
    server_.route("/brand/more/second.html", Answer::page("<title>Second</title>"));
    view_->loadURL(server_.url("/brand/index.html"));
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(waitForEnd());
    // Emptied so that the tests see just what their touches cause, and so that a later waitForEnd
    // does not return at once on this page's finish.
    reports_.clear();
  }

  // The layer under the view hears what the view leaves.
  int& touchesBehind() {
    auto listener = TouchListener::create();
    // The comma expression counts the touch first and then returns true to claim it.
    listener->onTouchBegan = [this](Touch*, Event*) { return ++behind_, true; };
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener,
                                                                             layer_.get());
    return behind_;
  }

  int behind_ = 0;
};

struct TapCase {
  const char* name;
  size_t row;
  bool allow;
  std::vector<std::string> reports;  // "@" is the server's address
  // Whether the tap must lead to exactly one more request at the server.
  bool fetched;
};

class RowTapTest : public PageTouchTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(RowTapTest, GoesThroughShouldStart) {
  const TapCase& c = GetParam();
  showPage({server_.url("/other.html"), "more/second.html", "nolu-close://done"});
  allow_ = c.allow;
  // Taken after showPage, whose own load has already added to the requests.
  const size_t requestsBefore = server_.requests().size();
  tapRow(c.row);
  // A refused tap ends with neither a finish nor a failure, so waitForEnd would sit out its 30 s
  // guard here.
  ASSERT_TRUE(waitForQuiet());
  std::vector<std::string> expected;
  for (std::string r : c.reports) {
    // "start @/other.html" turns into "start ", the server's address and "/other.html". Only the
    // first "@" is replaced.
    if (auto at = r.find('@'); at != std::string::npos) r.replace(at, 1, server_.url(""));
    expected.push_back(r);
  }
  EXPECT_EQ(reports_, expected);
  EXPECT_EQ(server_.requests().size(), requestsBefore + (c.fetched ? 1 : 0));
}

// An allowed tap on the exit scheme reports just its start and no failure, unlike an allowed
// redirect to the same address, which does report one.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowTapTest,
    ::testing::Values(
        TapCase{"AbsoluteRefused", 0, false, {"start @/other.html"}, false},
        TapCase{"RelativeAllowed",
                1,
                true,
                {"start @/brand/more/second.html", "finish @/brand/more/second.html"},
                true},
        TapCase{"ExitSchemeAllowedIsNotFetched", 2, true, {"start nolu-close://done"}, false},
        TapCase{"ExitSchemeRefused", 2, false, {"start nolu-close://done"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageTouchTest, AnAllowedTapShowsTheNewPage) {
  showPage({"more/second.html"});
  tapRow(0);
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(impl().page().title, "Second");
  EXPECT_EQ(view_->url(), server_.url("/brand/more/second.html"));
}

TEST_F(PageTouchTest, ADragScrollsTheListAndTapsNothing) {
  std::vector<std::string> hrefs;
  hrefs.reserve(30);
  for (int i = 0; i < 30; ++i) hrefs.push_back("/page" + std::to_string(i));
  showPage(hrefs);
  // Refusing keeps the page in place: the tap on the last row is recorded but loads nothing.
  allow_ = false;
  const float maxScroll = impl().layout().maxScroll;
  // The first drag covers 200 points, so a shorter list would clamp it and the exact comparison
  // below would not hold.
  ASSERT_GT(maxScroll, 200);
  auto& input = Director::instance().eventDispatcher();
  // The centre of the frame: (112, 84) + (400, 300) = (512, 384).
  const Vec2 start = kFrame.origin + Vec2(400, 300);
  input.touchBegan(0, start);
  // The scroll follows the finger's distance from where it began. The moves to 120 and then 200
  // add up to 120 + 80 = 200, not 320.
  input.touchMoved(0, start + Vec2(0, 120));
  input.touchMoved(0, start + Vec2(0, 200));
  input.touchEnded(0, start + Vec2(0, 200));
  EXPECT_FLOAT_EQ(impl().scroll(), 200);
  EXPECT_TRUE(reports_.empty());
  // Past the end the list stops at its last row.
  input.touchBegan(0, start);
  input.touchMoved(0, start + Vec2(0, 5000));
  input.touchEnded(0, start + Vec2(0, 5000));
  EXPECT_FLOAT_EQ(impl().scroll(), maxScroll);
  // tapRow adds the current scroll to the row's place in the layout, so it hits the last of the 30
  // rows only while the list stays scrolled to its end.
  tapRow(29);
  EXPECT_EQ(reports_, std::vector<std::string>{"start " + server_.url("/page29")});
}

TEST_F(PageTouchTest, APressThatSlidesOffItsRowTapsNothing) {
  showPage({"/a", "/b"});
  const Rect& first = impl().layout().rows[0];
  auto& input = Director::instance().eventDispatcher();
  // One point above the row's lower edge. The release is three points below that edge, a move of
  // four points in all.
  input.touchBegan(0, view_->convertToWorldSpace(first.origin + Vec2(5, 1)));
  EXPECT_EQ(impl().pressedRow(), 0);
  // Too short a move to scroll, but off the row into the gap below it.
  const Vec2 offTheRow = first.origin + Vec2(5, -3);
  // Checks the test's own premise: if the gap were narrower than three points, the release could
  // land on the next row.
  ASSERT_EQ(sdl::web::rowAt(impl().layout(), offTheRow, 0), -1);
  input.touchEnded(0, view_->convertToWorldSpace(offTheRow));
  EXPECT_EQ(impl().pressedRow(), -1);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(PageTouchTest, TouchesOutsideTheFrameOrOnAHiddenViewGoToWhatIsBehind) {
  showPage({"/a"});
  int& behind = touchesBehind();
  // Lands on (102, 74), just outside the frame's corner at (112, 84).
  tapAt(kFrame.origin - Vec2(10, 10));
  EXPECT_EQ(behind, 1);
  tapAt(kFrame.origin + Vec2(10, 10));
  EXPECT_EQ(behind, 1) << "the page takes touches in its frame";
  view_->hide();
  // A hidden view keeps its layout, so this tap and the one after show() hit the same point and
  // only the visibility differs. The single report at the end shows that the hidden tap started
  // nothing.
  tapRow(0);
  EXPECT_EQ(behind, 2);
  view_->show();
  tapRow(0);
  EXPECT_EQ(behind, 2);
  EXPECT_EQ(reports_, std::vector<std::string>{"start " + server_.url("/a")});
}

}  // namespace
}  // namespace engine::test
