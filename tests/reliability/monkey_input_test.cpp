// The monkey's input: the mix of kinds from the command line, and gestures that nolu-sim reads
// back exactly as they were sent.
#include <gtest/gtest.h>

#include <random>

#include "tools/monkey/gestures.h"
#include "tools/monkey/mix.h"
#include "tools/sim/script.h"

namespace reliability_test {
namespace {

// Text such as "back=20,idle=0" is parsed by Mix::apply into weights, Mix::draw picks a kind by
// them, and gesture turns a kind into simulator commands for a given Screen; the tests take these
// stages one at a time. Loops over the kinds cast an index below kKindCount to Kind, so its values
// must run from 0 without gaps. The random engines have fixed seeds, so a failure comes back on
// the next run.
TEST(MonkeyMixTest, WeightsComeFromTheCommandLine) {
  struct Case {
    const char* mixText;
    bool good;
    const char* errorHas;
  };
  // "nan" stands apart from the other bad numbers: comparisons with NaN are false, so a test for
  // weights below zero alone would let it through.
  const Case cases[] = {
      {"back=20", true, ""},
      {" back = 20 , idle=0 ", true, ""},
      {"", true, ""},
      {"back", false, "not name=weight"},
      {"jump=3", false, "no input kind 'jump'"},
      {"back=-1", false, "number >= 0"},
      {"back=lots", false, "number >= 0"},
      {"back=nan", false, "number >= 0"},
  };
  for (const Case& c : cases) {
    monkey::Mix mix;
    std::string error;
    EXPECT_EQ(mix.apply(c.mixText, error), c.good) << c.mixText;
    EXPECT_NE(error.find(c.errorHas), std::string::npos) << c.mixText << ": " << error;
  }
  monkey::Mix mix;
  std::string error;
  ASSERT_TRUE(mix.apply("back=20,idle=0", error));
  EXPECT_EQ(mix.weight(monkey::Kind::Back), 20);
  EXPECT_EQ(mix.weight(monkey::Kind::Idle), 0);
  // A kind the text leaves out keeps its default, read from a fresh Mix so that the test does not
  // repeat the number.
  EXPECT_EQ(mix.weight(monkey::Kind::Tap), monkey::Mix().weight(monkey::Kind::Tap));
}

TEST(MonkeyMixTest, AllZeroIsRefusedAndABadMixChangesNothing) {
  monkey::Mix mix;
  std::string zeros;
  for (size_t k = 0; k < monkey::kKindCount; ++k) {
    zeros += std::string(k ? "," : "") + monkey::kindName(static_cast<monkey::Kind>(k)) + "=0";
  }
  std::string error;
  EXPECT_FALSE(mix.apply(zeros, error));
  EXPECT_NE(error.find("every weight is zero"), std::string::npos);
  // The valid entry comes before the unknown kind on purpose: a weight stored while the text is
  // still being parsed would show up as a changed Back.
  EXPECT_FALSE(mix.apply("back=0,jump=1", error));
  EXPECT_EQ(mix.weight(monkey::Kind::Back), monkey::Mix().weight(monkey::Kind::Back));
}

TEST(MonkeyMixTest, OnlyKindsWithWeightAreDrawn) {
  monkey::Mix mix;
  std::string error;
  std::string mixText;
  for (size_t k = 0; k < monkey::kKindCount; ++k) {
    auto kind = static_cast<monkey::Kind>(k);
    // Every kind is named, with 0 for those unwanted, because a kind left out would keep its
    // default weight and could still be drawn.
    bool on = kind == monkey::Kind::Back || kind == monkey::Kind::Idle;
    mixText += std::string(k ? "," : "") + monkey::kindName(kind) + (on ? "=1" : "=0");
  }
  ASSERT_TRUE(mix.apply(mixText, error)) << error;
  std::mt19937_64 rng(1);
  int back = 0, idle = 0;
  for (int i = 0; i < 1000; ++i) {
    monkey::Kind k = mix.draw(rng);
    ASSERT_TRUE(k == monkey::Kind::Back || k == monkey::Kind::Idle);
    (k == monkey::Kind::Back ? back : idle)++;
  }
  // Equal weights give about 500 draws each out of 1000, with a standard deviation near 16, so 400
  // leaves a wide margin.
  EXPECT_GT(back, 400);
  EXPECT_GT(idle, 400);
}

TEST(MonkeyScriptTest, EveryGestureReadsBackAsTheSameCommands) {
  monkey::Screen screen;
  // Fractional, large and negative coordinates, with a visible area starting left of zero, make
  // signs and fractions pass through the script's text.
  screen.targets = {{10.5f, 20.25f, 3, 3}, {900, 700, 400, 400}, {-50, -50, 20, 20}};
  screen.visible = {-128, 0, 1280, 768};
  screen.lastWebAddress = "https://apps.example.com/brand/nolu?lang=id";
  std::mt19937_64 rng(7);
  for (size_t k = 0; k < monkey::kKindCount; ++k) {
    for (int i = 0; i < 200; ++i) {
      for (const sim::Command& c : monkey::gesture(static_cast<monkey::Kind>(k), screen, rng)) {
        std::string line = sim::scriptLine(c);
        sim::ParsedLine parsed = sim::parseLine(line);
        ASSERT_TRUE(parsed.command) << line << ": " << parsed.error;
        // The comparison is exact, so a script line has to carry enough digits to give back the
        // same numbers.
        EXPECT_EQ(*parsed.command, c) << line;
        if (c.op == sim::Op::Wait) {
          // Waits are whole frames at 60 a second, one at least: 0.5 seconds is 30 frames. The
          // tolerance only absorbs the rounding of the multiplication.
          double frames = c.seconds * 60;
          EXPECT_GE(frames, 1) << line;
          EXPECT_NEAR(frames, std::round(frames), 1e-9) << line;
        }
      }
    }
  }
}

TEST(MonkeyScriptTest, TapsOnButtonsLandInsideThem) {
  monkey::Screen screen;
  screen.targets = {{100, 100, 50, 40}};
  std::mt19937_64 rng(3);
  for (int i = 0; i < 200; ++i) {
    for (const sim::Command& c : monkey::gesture(monkey::Kind::Button, screen, rng)) {
      ASSERT_EQ(c.op, sim::Op::Tap);
      EXPECT_TRUE(screen.targets[0].contains(c.point)) << c.point.x << ", " << c.point.y;
    }
  }
  // A drag is a whole touch: down, moves, up.
  std::vector<sim::Command> drag = monkey::gesture(monkey::Kind::ButtonDrag, screen, rng);
  // Three commands leave room for at least one move between down and up. Only the start must lie
  // on the button; where the drag ends is left open.
  ASSERT_GE(drag.size(), 3u);
  EXPECT_EQ(drag.front().op, sim::Op::Down);
  EXPECT_TRUE(screen.targets[0].contains(drag.front().point));
  EXPECT_EQ(drag.back().op, sim::Op::Up);
}

}  // namespace
}  // namespace reliability_test
