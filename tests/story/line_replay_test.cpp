// Read by myself, a tap on a narration line plays that line again from its start; nothing else a
// tap does on the page changes.
#include <gtest/gtest.h>

#include "app/custom_var.h"
#include "near_time.h"

namespace story_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The lines' places with the panel shown (their label centres).
constexpr engine::Vec2 kLine[] = {{558, 747}, {558, 721}, {558, 695}, {558, 669}};
constexpr engine::Vec2 kVoiceSwitch{870, 590};
constexpr engine::Vec2 kNarationSwitch{970, 590};

std::vector<std::string> colours(const StoryApp& s) {
  std::vector<std::string> out;
  for (const auto& line : s.lines()) out.emplace_back(line["color"][0] == 255 ? "red" : "black");
  return out;
}

std::vector<int> stoppedIds(const StoryApp& s) {
  std::vector<int> ids;
  for (const auto& stop : s.app().audio("stop")) ids.push_back(stop["id"]);
  return ids;
}

TEST(LineReplay, ATapOnALineSpeaksItAgainAndEndsTheNarrationThere) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(3, {.playVoice = true}));
  s.at(7);  // line 2 is being spoken
  const int line2 = s.page()->voiceId(2);
  s.host().tap(kLine[0]);
  EXPECT_THAT(s.plays("voice_id/3_1"), ElementsAre(Near(0.5), Near(7)));
  EXPECT_THAT(colours(s), ElementsAre("red", "black", "black", "black"));
  EXPECT_THAT(stoppedIds(s), testing::Contains(line2)) << "the line still playing stops";
  EXPECT_NE(s.page()->voiceId(1), line2);

  // The later lines are not spoken over it, and the page stays.
  s.at(40);
  EXPECT_THAT(s.plays("voice_id/3_3"), IsEmpty());
  EXPECT_THAT(s.plays("voice_id/3_4"), IsEmpty());
  EXPECT_THAT(s.replaces(), IsEmpty());
  EXPECT_THAT(colours(s), ElementsAre("red", "black", "black", "black"));

  // The voice switch still starts the whole narration again.
  s.host().tap(kVoiceSwitch);  // off
  s.host().tap(kVoiceSwitch);  // on
  s.at(41);
  EXPECT_THAT(s.plays("voice_id/3_1"), ElementsAre(Near(0.5), Near(7), Near(40.5)));
}

TEST(LineReplay, EachLineCanBeHeardAgainAfterTheNarrationAndAgainWhilePlaying) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(3, {.playVoice = true}));
  s.at(30);  // the narration is over: the switch shows the voice-off picture, the voice is on
  ASSERT_EQ(s.voiceSwitch()["state"], 1);
  for (int line = 4; line >= 1; --line) {
    s.host().tap(kLine[line - 1]);
    std::vector<std::string> expected(4, "black");
    expected[line - 1] = "red";
    EXPECT_EQ(colours(s), expected) << line;
    EXPECT_THAT(s.plays("voice_id/3_" + std::to_string(line)).back(), Near(s.elapsed())) << line;
    s.at(s.elapsed() + 0.5);
  }
  // Line 1 again while it plays: it starts over, the first playing stopped.
  const int first = s.page()->voiceId(1);
  s.host().tap(kLine[0]);
  EXPECT_THAT(stoppedIds(s), testing::Contains(first));
  EXPECT_EQ(s.plays("voice_id/3_1").size(), 3u);
}

// Taps that must not replay a line: the voice switched off, read to me, the panel slid away, and
// a character whose rectangle lies under the line.
TEST(LineReplay, TapsThatDoNotReplayALine) {
  struct Case {
    const char* what;
    int page;
    Switches switches;
    std::vector<engine::Vec2> before;  // taps at 1 s
    engine::Vec2 tap;                  // at 3 s
    const char* startsCharacter = nullptr;
  };
  const Case cases[] = {
      {"voice off", 3, {.playVoice = true}, {kVoiceSwitch}, kLine[0]},
      {"read to me", 4, {.autoPlay = true, .playVoice = true, .showNaration = true}, {}, kLine[2]},
      {"panel hidden", 3, {.playVoice = true}, {kNarationSwitch}, kLine[0]},
      // the guava tree's rectangle holds this point of line 4
      {"character under the line", 11, {.playVoice = true}, {}, {562, 669}, "Jambu"},
  };
  for (const Case& c : cases) {
    StoryApp s;
    ASSERT_TRUE(s.openPage(c.page, c.switches)) << c.what;
    s.at(1);
    for (engine::Vec2 p : c.before) s.host().tap(p);
    s.at(3);
    const auto coloursBefore = colours(s);
    const auto stopsBefore = stoppedIds(s).size();
    s.host().tap(c.tap);
    s.at(3.1);
    const std::string prefix = "voice_id/" + std::to_string(c.page) + "_";
    EXPECT_THAT(s.plays(prefix + "1"), ElementsAre(Near(0.5))) << c.what;
    for (int line = 2; line <= 4; ++line) {
      EXPECT_THAT(s.plays(prefix + std::to_string(line)), IsEmpty()) << c.what;
    }
    EXPECT_EQ(colours(s), coloursBefore) << c.what;
    EXPECT_EQ(stoppedIds(s).size(), stopsBefore) << c.what;
    if (c.startsCharacter) {
      EXPECT_FALSE(s.page()->isReady(c.startsCharacter)) << c.what;
    }
  }
}

}  // namespace
}  // namespace story_test
