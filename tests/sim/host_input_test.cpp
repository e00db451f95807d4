// Touches and keys reach the scene as a device would deliver them, whatever the screen shape.
#include <gtest/gtest.h>

#include "host_fixture.h"

namespace simtest {
namespace {

struct Shape {
  engine::Size screen;
  engine::Vec2 point;
  bool onScreen;
};

class InputTest : public HostTest {
 protected:
  void expectAt(const nlohmann::json& e, engine::Vec2 p) {
    EXPECT_NEAR(e["at"][0].get<double>(), p.x, 0.01) << e;
    EXPECT_NEAR(e["at"][1].get<double>(), p.y, 0.01) << e;
  }
};

TEST_F(InputTest, TapsGoThroughTheScreenAndBack) {
  const Shape shapes[] = {
      {{1024, 768}, {512, 384}, true},    {{1024, 768}, {0, 0}, true},
      {{1024, 768}, {1024, 768}, true},   {{2048, 1536}, {1, 767}, true},
      {{1280, 720}, {0, 0}, true},         // show all: bands left and right
      {{1280, 720}, {-10, 384}, true},     // in the left band, still on the screen
      {{1000, 700}, {333, 222}, true},     // an odd shape, show all
      {{1280, 1024}, {512, 384}, true},    // 5:4, fixed height: the sides are cut off
      {{1280, 1024}, {10, 384}, false},    // x = 10 lies left of the screen
      {{1280, 1024}, {1020, 384}, false},  // and x = 1020 right of it
      {{1024, 768}, {-1, 384}, false},    {{1024, 768}, {512, 769}, false},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(testing::Message() << s.screen.width << "x" << s.screen.height << " at ("
                                    << s.point.x << ", " << s.point.y << ")");
    start(probeScene, s.screen);
    host->clearEvents();
    host->tap(s.point);
    auto began = probes("began");
    auto ended = probes("ended");
    if (s.onScreen) {
      ASSERT_EQ(began.size(), 1u);
      ASSERT_EQ(ended.size(), 1u);
      expectAt(began[0], s.point);
      expectAt(ended[0], s.point);
    } else {
      EXPECT_TRUE(began.empty());
      ASSERT_EQ(eventsOf("log").size(), 1u);
      EXPECT_NE(eventsOf("log")[0]["text"].get<std::string>().find("off the"), std::string::npos);
    }
    host.reset();
  }
}

TEST_F(InputTest, OneTouchPhaseByPhase) {
  start();
  host->clearEvents();
  host->move({1, 1});  // no touch is down: nothing to move
  host->down({100, 100});
  host->down({200, 200});  // one touch at a time
  host->move({150, 120});
  host->up({160, 130});
  host->up({160, 130});
  std::vector<std::string> phases;
  for (const auto& e : eventsOf("probe")) phases.push_back(e["what"]);
  EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved", "ended"}));
  expectAt(probes("moved")[0], {150, 120});
  EXPECT_EQ(eventsOf("log").size(), 3u);
}

TEST_F(InputTest, ATouchLiftedOffTheScreenIsCancelledWhereItWasLastSeen) {
  start();
  host->down({100, 100});
  host->move({5, 100});
  host->up({-50, 100});
  auto cancelled = probes("cancelled");
  ASSERT_EQ(cancelled.size(), 1u);
  expectAt(cancelled[0], {5, 100});
  EXPECT_TRUE(probes("ended").empty());
}

TEST_F(InputTest, KeysArePressedAndReleased) {
  start();
  host->clearEvents();
  host->key(engine::KeyCode::Back);
  host->press(engine::KeyCode::Menu);
  host->release(engine::KeyCode::Other);
  std::vector<std::string> seen;
  for (const auto& e : eventsOf("probe")) {
    seen.push_back(e["what"].get<std::string>() + " " + e["key"].get<std::string>());
  }
  auto name = [](engine::KeyCode k) { return std::string(engine::keyName(k)); };
  EXPECT_EQ(seen, (std::vector<std::string>{"pressed " + name(engine::KeyCode::Back),
                                            "released " + name(engine::KeyCode::Back),
                                            "pressed " + name(engine::KeyCode::Menu),
                                            "released " + name(engine::KeyCode::Other)}));
}

}  // namespace
}  // namespace simtest
