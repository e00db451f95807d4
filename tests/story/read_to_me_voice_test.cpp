// The parents' read-to-me voice option on a story page: without it, read to me marks the lines
// and turns the page on the narration's timeline without speaking; reading by myself still
// speaks.
#include <gtest/gtest.h>

#include "near_time.h"
#include "services/userdata/parent_options.h"
#include "story_app.h"

namespace story_test {
namespace {

struct VoiceCase {
  bool autoPlay;
  bool voiceOption;
  bool speaks;
};

class ReadToMeVoice : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(ReadToMeVoice, SpeaksUnlessTheParentTurnedItOffForReadToMe) {
  const VoiceCase& c = GetParam();
  StoryApp s;
  ASSERT_TRUE(
      s.openPage(1, {.autoPlay = c.autoPlay, .playVoice = true, .showNaration = !c.autoPlay}));
  if (!c.voiceOption) ParentOptions::setReadToMeVoice(false);
  s.at(0.6);
  EXPECT_EQ(s.lines().at(0)["color"], (nlohmann::json{255, 0, 0})) << "line 1 is marked";
  s.at(30);
  for (int line = 1; line <= 4; ++line) {
    EXPECT_EQ(s.plays("voice_id/1_" + std::to_string(line)).size(), c.speaks ? 1u : 0u)
        << "line " << line;
  }
  auto replaces = s.replaces();
  if (c.autoPlay) {
    // The timeline of page 1: 0.5 + 5.8 + 4.7 + 6.0 + 6.8 s.
    ASSERT_EQ(replaces.size(), 1u);
    EXPECT_EQ(replaces[0]["to"], "SceneRead02");
    EXPECT_THAT(replaces[0]["t"].get<double>(), Near(23.8));
  } else {
    EXPECT_TRUE(replaces.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Options, ReadToMeVoice,
                         ::testing::Values(VoiceCase{true, true, true},
                                           VoiceCase{true, false, false},
                                           VoiceCase{false, false, true}),
                         [](const auto& info) {
                           return std::string(info.param.autoPlay ? "ReadToMe" : "ByMyself") +
                                  (info.param.voiceOption ? "VoiceOn" : "VoiceOff");
                         });

}  // namespace
}  // namespace story_test
