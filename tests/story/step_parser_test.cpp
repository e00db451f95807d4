// The step notation of the page tables: what each form reads as, how long it runs, and the
// mistakes a table could make.
#include "scenes/story/steps/step_parser.h"

#include <gtest/gtest.h>

namespace story {
namespace {

// A compact spelling of parsed steps, so that cases read as one line each.
std::string describe(const Steps& steps);

// Calls the list version below for nested branches, which is why that one is declared first. The
// switch has no default, so a compiler that checks enum switches can point out a new kind without
// a spelling here.
std::string describe(const Step& s) {
  // std::to_string writes six decimals, so trailing zeros are cut and then a bare point: 0.200000
  // becomes 0.2, 40.000000 becomes 40. The point stops the cut, so the zero of 40 itself survives.
  auto num = [](float v) {
    std::string t = std::to_string(v);
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.') t.pop_back();
    return t;
  };
  auto vec = [&](engine::Vec2 v) { return "(" + num(v.x) + "," + num(v.y) + ")"; };
  switch (s.kind) {
    case StepKind::Turn:
      return "turn " + num(s.amount) + "/" + num(s.time);
    case StepKind::Move:
      return "move " + vec(s.point) + "/" + num(s.time);
    case StepKind::Jump:
      // Written as hops x height after the time, so 4 hops of height 7 in 2 s end in "/2 4x7".
      return "jump " + vec(s.point) + "/" + num(s.time) + " " + std::to_string(s.count) + "x" +
             num(s.height);
    case StepKind::Wait:
      return "wait " + num(s.time);
    case StepKind::Place:
      return "place " + vec(s.point);
    case StepKind::Rotation:
      return "rotation " + num(s.amount);
    case StepKind::FadeIn:
      return "fadein " + num(s.time);
    case StepKind::FadeOut:
      return "fadeout " + num(s.time);
    case StepKind::Scale:
      return "scale " + num(s.amount) + "/" + num(s.time);
    case StepKind::FlipOn:
      return "flipon";
    case StepKind::FlipOff:
      return "flipoff";
    case StepKind::Frames:
      return "frames " + num(s.time);
    // Branches are parted by a bar and the steps within a branch by a semicolon, so the spelling
    // shows which branch a step was read into.
    case StepKind::Together: {
      std::string out = "together{";
      for (size_t i = 0; i < s.branches.size(); ++i) {
        out += (i ? " | " : "") + describe(s.branches[i]);
      }
      return out + "}";
    }
    case StepKind::Repeat:
      // A repeat, like the eases below, keeps its body as a single branch. The index is unchecked,
      // so the parser must have filled that branch.
      return std::to_string(s.count) + "x[" + describe(s.branches[0]) + "]";
    case StepKind::EaseIn:
      return "easein " + num(s.amount) + "{" + describe(s.branches[0]) + "}";
    case StepKind::EaseOut:
      return "easeout " + num(s.amount) + "{" + describe(s.branches[0]) + "}";
    case StepKind::BounceOut:
      return "bounceout{" + describe(s.branches[0]) + "}";
    case StepKind::Sound:
      return "sound " + s.name;
    case StepKind::Done:
      return "done";
  }
  // Reached only if the kind holds a value outside the cases above.
  return "?";
}

// An empty list gives an empty string.
std::string describe(const Steps& steps) {
  std::string out;
  for (size_t i = 0; i < steps.size(); ++i) out += (i ? "; " : "") + describe(steps[i]);
  return out;
}

// One notation text with its expected spelling, its total length and the time at which its done
// step is reached, both in seconds.
struct ReadCase {
  const char* text;
  const char* reads;
  float duration;
  // The comparison is numeric, so a text without a done step must be given as -1, not just any
  // negative number.
  float done;  // negative: no done step
};

class StepReading : public testing::TestWithParam<ReadCase> {};

// Checks the structure first, then the two times worked out from it. The times are sums of floats,
// so they are compared with a small tolerance.
TEST_P(StepReading, ReadsTheTablesText) {
  const ReadCase& c = GetParam();
  ParsedSteps parsed = parseSteps(c.text);
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(describe(parsed.steps), c.reads);
  EXPECT_NEAR(durationOf(parsed.steps), c.duration, 1e-5);
  EXPECT_NEAR(doneTime(parsed.steps), c.done, 1e-5);
}

// Lengths add along a list and take the longest branch of a together: max(0.3 + 0.3, 1.2) is 1.2.
// A repeat multiplies, as in 0.3 + 2 × 0.9 = 2.1, and an ease leaves the length of its body
// unchanged. Frames count four cells, so 0.2 s each gives 0.8. Place, rotation, flip, sound and
// done take no time. Backquotes around a sound name are optional and are not part of the name.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, StepReading,
    testing::Values(
        ReadCase{"turn -20 in 0.2", "turn -20/0.2", 0.2f, -1},
        ReadCase{"move (0, -460) in 0.5", "move (0,-460)/0.5", 0.5f, -1},
        ReadCase{"jump (80, -100) in 1 with 1 hop of height 30", "jump (80,-100)/1 1x30", 1, -1},
        ReadCase{"jump (-250, 0) in 2 with 4 hops of height 7", "jump (-250,0)/2 4x7", 2, -1},
        ReadCase{"wait 0.6; place (288, 423); rotation 0; done",
                 "wait 0.6; place (288,423); rotation 0; done", 0.6f, 0.6f},
        ReadCase{"fade in 0.5; fade out 2.4", "fadein 0.5; fadeout 2.4", 2.9f, -1},
        ReadCase{"scale 0.7 in 0.2", "scale 0.7/0.2", 0.2f, -1},
        ReadCase{"flip on; move (0, -140) in 1.7; flip off", "flipon; move (0,-140)/1.7; flipoff",
                 1.7f, -1},
        ReadCase{"sound `sPermaisuri`; frames (0.2 s each); done",
                 "sound sPermaisuri; frames 0.2; done", 0.8f, 0.8f},
        ReadCase{"sound sRaja", "sound sRaja", 0, -1},
        ReadCase{"3 × [move (0, 5) in 0.2; move (0, -5) in 0.2]; done",
                 "3x[move (0,5)/0.2; move (0,-5)/0.2]; done", 1.2f, 1.2f},
        ReadCase{"wait 0.3; 2 × jump (-150, 0) in 0.9 with 1 hop of height 50",
                 "wait 0.3; 2x[jump (-150,0)/0.9 1x50]", 2.1f, -1},
        // The longest branch sets the length; a branch may hold several steps.
        ReadCase{"together { turn -20 in 0.3; turn 40 in 0.3 | move (0, -150) in 1.2 }",
                 "together{turn -20/0.3; turn 40/0.3 | move (0,-150)/1.2}", 1.2f, -1},
        ReadCase{"together { jump (-200, 0) in 0.8 with 1 hop of height 80 | 2 × [turn -30 in "
                 "0.2; turn 30 in 0.2] }",
                 "together{jump (-200,0)/0.8 1x80 | 2x[turn -30/0.2; turn 30/0.2]}", 0.8f, -1},
        ReadCase{"together { ease-out 0.8 { jump (80, -400) in 1.2 with 1 hop of height 200 } | "
                 "turn 40 in 1.2 }",
                 "together{easeout 0.8{jump (80,-400)/1.2 1x200} | turn 40/1.2}", 1.2f, -1},
        ReadCase{"ease-in 0.9 { turn 180 in 0.8 }; bounce-out { turn -180 in 0.5 }; done",
                 "easein 0.9{turn 180/0.8}; bounceout{turn -180/0.5}; done", 1.3f, 1.3f},
        ReadCase{"2 × [together { turn 20 in 0.3 | move (0, 15) in 0.3 }; together { turn -20 in "
                 "0.3 | move (0, -15) in 0.3 }]; done",
                 "2x[together{turn 20/0.3 | move (0,15)/0.3}; together{turn -20/0.3 | move "
                 "(0,-15)/0.3}]; done",
                 1.2f, 1.2f}));

// The expected text is only a part of the message, so a case may leave out the character position.
struct BadCase {
  const char* text;
  const char* says;
};

class StepMistakes : public testing::TestWithParam<BadCase> {};

// A mistake must leave no steps at all, even when earlier ones were read well: "wait 0.2;" yields
// an empty list, not a lone wait.
TEST_P(StepMistakes, AreReportedWithTheirPlace) {
  const BadCase& c = GetParam();
  ParsedSteps parsed = parseSteps(c.text);
  EXPECT_FALSE(parsed.ok());
  EXPECT_TRUE(parsed.steps.empty());
  EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
}

// Positions count from 1: in "turn 30 0.2" the second number starts at character 9, where "in"
// should stand. A semicolon separates steps and does not end them, so a trailing one is a missing
// step. An ease reshapes progress over time, so a body that only holds done is refused.
INSTANTIATE_TEST_SUITE_P(
    TableTypos, StepMistakes,
    testing::Values(
        BadCase{"", "a step is missing"}, BadCase{"trun 30 in 0.2", "unknown step 'trun'"},
        BadCase{"turn 30 0.2", "'in' is expected at character 9"},
        BadCase{"move (0 5) in 0.2", "',' is expected"},
        BadCase{"wait -1", "a time cannot be negative"}, BadCase{"wait 0.2;", "a step is missing"},
        BadCase{"wait 0.2 done", "unexpected text"},
        BadCase{"2.5 × wait 1", "a count must be a whole number"},
        BadCase{"3 × [turn 20 in 0.2", "']' is expected"},
        BadCase{"together { wait 1 | wait 2", "'}' is expected"},
        BadCase{"jump (0, 0) in 1 with 2 hops height 5", "'of' is expected"},
        BadCase{"ease-in 0 { turn 1 in 1 }", "an ease rate must be positive"},
        BadCase{"ease-out 0.5 { done }", "an ease needs a timed step"},
        BadCase{"fade up 1", "fade needs in or out"}, BadCase{"sound `sRaja", "'`' is expected"}));

// The list follows the text, not the timeline. A sound inside a repeat is listed once however
// often it plays, as sC is, while one written twice is listed twice, as sA is.
TEST(StepSounds, AreListedInTheOrderWritten) {
  ParsedSteps parsed =
      parseSteps("sound sA; together { wait 1 | sound sB; wait 1 }; 2 × [sound sC]; sound sA");
  // Without this check a parse failure would show up only as a confusing mismatch of the lists.
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(soundsOf(parsed.steps), (std::vector<std::string>{"sA", "sB", "sC", "sA"}));
}

}  // namespace
}  // namespace story
