// The parental gate: the question, the object buttons, undo, open and close.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app_harness.h"

namespace {

constexpr engine::Vec2 kClose{970, 714};
constexpr engine::Vec2 kUndo{870, 405};
constexpr engine::Vec2 kOpen{512, 225};
// Where the three words stand, left to right. The index is the word's place in the question and so
// the order in which the objects must be pressed.
constexpr float kWordX[] = {287, 512, 737};

// k counts from 1, as in the picture names: object 1 is at x 232, object 3 at 512 and object 5 at
// 792. Object 3 nearly shares its place with the open button.
engine::Vec2 object(int k) { return {232.0f + 140 * (k - 1), 235}; }

// The app started straight into the gate and run past its opening. The seed lets a test ask for
// different questions. A failed launch is an EXPECT because googletest's fatal assertions cannot
// be used in a constructor.
struct Gate {
  explicit Gate(uint64_t seed = 1) : app(options(seed)) {
    EXPECT_TRUE(app.launchInto("ScenePersetujuan"));
    app.host().until(2);  // opening over, words grown
  }
  static test_support::AppOptions options(uint64_t seed) {
    test_support::AppOptions o;
    o.seed = seed;
    return o;
  }
  // The object each word names, read from the word pictures as a tester would.
  std::array<int, 3> question() const {
    // Zeros mark words not found, since object numbers start at 1. Picture 4 at x 737, for
    // example, sets q[2] to 4.
    std::array<int, 3> q{};
    for (int k = 1; k <= 5; ++k) {
      auto file = "gfx/PersetujuanTeks" + std::to_string(k) + ".png";
      // All nodes with the picture are visited, not just the first, because a question may name
      // one object twice.
      for (const auto& word : app.findNodes("file", file)) {
        for (int i = 0; i < 3; ++i) {
          if (word["pos"][0].get<float>() == kWordX[i]) q[i] = k;
        }
      }
    }
    return q;
  }
  float scaleAt(const std::string& file) const {
    auto node = app.findByFile(file);
    EXPECT_TRUE(node) << file;
    // -1 is neither the hidden scale 0 nor the full scale 1, so a missing node fails both kinds of
    // check.
    return node ? (*node)["scale"][0].get<float>() : -1;
  }
  float objectScale(int k) const {
    return scaleAt("gfx/PersetujuanPilihan" + std::to_string(k) + ".png");
  }
  void press(engine::Vec2 p) {
    app.host().tap(p);
    // Lets the object's animation finish. Without this wait the next object would be ignored, as
    // objects don't react while one is animating.
    app.host().advance(0.5);
  }
  test_support::AppHarness app;
};

TEST(ParentalGate, ARightAnswerShowsTheOpenButtonAndUndoBringsTheObjectsBack) {
  Gate gate;
  auto q = gate.question();
  for (int k : q) {
    ASSERT_GE(k, 1);
    gate.press(object(k));
  }
  EXPECT_FLOAT_EQ(gate.scaleAt("gfx/PersetujuanButtonBuka.png"), 1);
  for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(gate.objectScale(k), 0) << k;

  // Undo takes back the last answer alone: the first two stay in their slots, so pressing the
  // third object again is enough to bring the open button back.
  gate.press(kUndo);
  EXPECT_FLOAT_EQ(gate.scaleAt("gfx/PersetujuanButtonBuka.png"), 0);
  for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(gate.objectScale(k), 1) << k;

  gate.press(object(q[2]));
  gate.press(kOpen);
  auto replaces = gate.app.replaces();
  ASSERT_FALSE(replaces.empty());
  EXPECT_EQ(replaces.back()["to"], "SceneSetting");
  EXPECT_DOUBLE_EQ(replaces.back()["duration"].get<double>(), 0.5);
}

TEST(ParentalGate, AWrongAnswerKeepsTheObjectsButLetsNoMoreBePressed) {
  Gate gate;
  auto q = gate.question();
  // Picks another object within 1 to 5: 3 gives 4, and 5 wraps round to 1.
  int wrong = q[0] % 5 + 1;
  gate.press(object(wrong));
  gate.press(object(q[1]));
  gate.press(object(q[2]));
  EXPECT_FLOAT_EQ(gate.scaleAt("gfx/PersetujuanButtonBuka.png"), 0);
  EXPECT_FLOAT_EQ(gate.objectScale(1), 1);
  // Counted once all three slots are filled. An accepted press plays this sound, so an unchanged
  // count shows that the fourth press was ignored.
  size_t touches = gate.app.audioPlays("sfx/touch.ogg").size();
  gate.press(object(q[0]));
  EXPECT_EQ(gate.app.audioPlays("sfx/touch.ogg").size(), touches) << "all three slots are full";
}

TEST(ParentalGate, TheFirstTwoWordsNeverNameTheSameObject) {
  bool sawRepeatOfThird = false;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Gate gate(seed);
    auto q = gate.question();
    EXPECT_NE(q[0], q[1]) << "seed " << seed;
    // Remembers whether a repeat turned up in the 40 questions. Without it the test would also
    // pass if all three words were kept different, which is stricter than the rule.
    if (q[2] == q[0] || q[2] == q[1]) sawRepeatOfThird = true;
  }
  EXPECT_TRUE(sawRepeatOfThird) << "the third word may repeat one of the others";
}

TEST(ParentalGate, ARepeatedObjectNeedsTwoPresses) {
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Gate gate(seed);
    auto q = gate.question();
    // Seeds whose words all differ prove nothing here. The first question with a repeat, such as
    // 2, 4, 2, is answered word by word and ends the test; running out of seeds is a failure.
    if (q[2] != q[0] && q[2] != q[1]) continue;
    for (int k : q) gate.press(object(k));
    EXPECT_FLOAT_EQ(gate.scaleAt("gfx/PersetujuanButtonBuka.png"), 1) << "seed " << seed;
    return;
  }
  FAIL() << "no seed gave a repeated object";
}

TEST(ParentalGate, WhileAnObjectAnimatesOnlyCloseUndoAndOpenReact) {
  Gate gate;
  auto q = gate.question();
  gate.press(object(q[0]));
  gate.app.host().tap(object(q[1]));
  gate.app.host().advance(0.1);
  // A different object, tapped 0.1 s after the second one, while that is still moving. If it were
  // accepted it would fill the third slot and the count below would be 3.
  gate.app.host().tap(object(q[1] % 5 + 1));
  gate.app.host().advance(0.5);
  int filled = 0;
  for (int k = 1; k <= 5; ++k) {
    filled += int(
        gate.app.findNodes("file", "gfx/PersetujuanObject" + std::to_string(k) + ".png").size());
  }
  EXPECT_EQ(filled, 2) << "the second object was ignored while the first animated";

  // Starts an animation again, this time to show that the close button answers during it.
  gate.app.host().tap(object(q[2]));
  gate.app.host().advance(0.1);
  gate.app.host().tap(kClose);
  gate.app.host().advance(0.5);
  auto replaces = gate.app.replaces();
  ASSERT_FALSE(replaces.empty());
  EXPECT_EQ(replaces.back()["to"], "SceneMenu");
}

TEST(ParentalGate, AnyKeyClosesToTheMenuOnceTheOpeningIsOver) {
  Gate gate;
  gate.app.host().key(engine::KeyCode::Other);
  gate.app.host().advance(0.5);
  auto replaces = gate.app.replaces();
  ASSERT_FALSE(replaces.empty());
  EXPECT_EQ(replaces.back()["to"], "SceneMenu");
}

// Each release starts the close button's press; the second ends while the gate fades out.
TEST(ParentalGate, TwoKeyReleasesReturnToTheMenuOnce) {
  Gate gate;
  // Drops the events of the launch, so the counts below cover the two keys and what follows them.
  gate.app.host().clearEvents();
  gate.app.host().key(engine::KeyCode::Back);
  // Slightly more than one frame, so the second key arrives in a later frame but well within the
  // first one's press animation.
  gate.app.host().advance(0.02);
  gate.app.host().key(engine::KeyCode::Back);
  gate.app.host().advance(2);
  auto replaces = gate.app.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_EQ(replaces[0]["to"], "SceneMenu");
  EXPECT_EQ(gate.app.runningScene(), "SceneMenu");
  EXPECT_EQ(gate.app.audioPlays("sfx/touch.ogg").size(), 1u);
  EXPECT_TRUE(gate.app.audio("stop").empty()) << "the menu's sounds play on";
}

}  // namespace
