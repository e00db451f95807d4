// Word by word: with the reader's option on, the word being spoken is marked while its line's
// voice plays, at the times the pack keeps beside the voice; with the option off nothing is.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/custom_var.h"
#include "engine/io/settings_store.h"
#include "near_time.h"
#include "scenes/story/text/word_times.h"
#include "test_files.h"

namespace story_test {
namespace {

constexpr engine::Vec2 kVoiceSwitch{870, 590};
constexpr engine::Vec2 kLine3{558, 695};

nlohmann::json readJson(const std::string& path) {
  std::ifstream in(path);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return nlohmann::json::parse(bytes.str(), nullptr, false);
}

// The options as a parent would have left them, set in the store before the launch.
void setOptions(bool wordMarking, int language = 0) {
  engine::SettingsStore::instance().setBool("wordMarking", wordMarking);
  if (language) engine::SettingsStore::instance().setInt("storyLanguage", language);
}

std::string marked(const StoryApp& s, int line) { return s.lines()[line - 1].value("marked", ""); }

struct Change {
  double at;  // since the voice started
  std::string word;
};

// Frame by frame from now until `until`, each change of line n's marked word.
std::vector<Change> markChanges(StoryApp& s, int line, double voiceStart, double until) {
  std::vector<Change> changes;
  std::string last;
  while (s.elapsed() < until) {
    const std::string now = marked(s, line);
    if (now != last) changes.push_back({s.elapsed() - voiceStart, now});
    last = now;
    s.host().advanceFrames(1);
  }
  return changes;
}

TEST(WordMarks, TheMarkedWordChangesAtTheRecordedTimes) {
  struct Case {
    int page, line, language;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{7, 3, 0}, Case{11, 3, 1}, Case{12, 4, 1}}) {
    const std::string voice = std::string(c.language ? "voice_en/" : "voice_id/") +
                              std::to_string(c.page) + "_" + std::to_string(c.line);
    SCOPED_TRACE(voice);
    StoryApp s;
    const nlohmann::json recorded = readJson(s.app().assetsDir() + "/" + voice + ".words.json");
    ASSERT_TRUE(recorded.is_object());
    setOptions(true, c.language);
    ASSERT_TRUE(s.openPage(c.page, {.playVoice = true}));
    while (s.plays(voice).empty()) s.host().advanceFrames(1);
    const double start = s.plays(voice).front();
    const std::string text = recorded["text"];
    ASSERT_EQ(s.lines()[c.line - 1]["text"], text);

    const double end = recorded["end"];
    const auto changes = markChanges(s, c.line, start, start + end + 0.2);
    const auto& words = recorded["words"];
    ASSERT_EQ(changes.size(), words.size() + 1) << "each word, then no mark";
    EXPECT_EQ(changes.front().at, 0.0) << "the first word is marked as the voice starts";
    for (size_t k = 0; k < words.size(); ++k) {
      const size_t from = words[k]["from"], to = words[k]["to"];
      EXPECT_EQ(changes[k].word, text.substr(from, to - from));
      EXPECT_THAT(changes[k].at, Near(words[k]["at"].get<double>())) << changes[k].word;
    }
    EXPECT_EQ(changes.back().word, "");
    EXPECT_THAT(changes.back().at, Near(end));
  }
}

TEST(WordMarks, NothingIsMarkedWithTheOptionOff) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(1, {.playVoice = true}));
  for (double t = 0; t < 24; t += 0.25) {
    s.at(t);
    for (const auto& line : s.lines()) ASSERT_FALSE(line.contains("marked")) << t;
  }
}

TEST(WordMarks, TheMarksFollowTheVoiceOffOnAndALineHeardAgain) {
  StoryApp s;
  setOptions(true);
  ASSERT_TRUE(s.openPage(1, {.playVoice = true}));
  s.at(2);
  EXPECT_NE(marked(s, 1), "");
  s.host().tap(kVoiceSwitch);  // off: the voice stops, and so does its mark
  EXPECT_EQ(marked(s, 1), "");
  s.at(4);
  EXPECT_EQ(marked(s, 1), "");
  s.host().tap(kVoiceSwitch);  // on: the narration again from line 1, 0.5 s later
  s.at(4.55);
  EXPECT_EQ(marked(s, 1), "Dahulu");
  s.host().tap(kLine3);  // line 3 heard again: its first word at once, line 1's mark gone
  EXPECT_EQ(marked(s, 1), "");
  EXPECT_EQ(marked(s, 3), "Raja");
}

// Word times that do not fit the line are not used, and say so.
TEST(WordMarks, WordTimesThatDoNotFitTheLineAreRefused) {
  const std::string line = "Satu dua tiga.";
  const char* cases[] = {
      nullptr,  // no file
      "not json",
      R"({"text": "Lain sekali.", "end": 1, "words": [{"from": 0, "to": 4, "at": 0}]})",
      R"({"text": "Satu dua tiga.", "end": 1, "words": [{"from": 5, "to": 8, "at": 0.5},
                                                        {"from": 0, "to": 4, "at": 0}]})",
      R"({"text": "Satu dua tiga.", "end": 1, "words": [{"from": 0, "to": 4, "at": 0.5},
                                                        {"from": 5, "to": 8, "at": 0.2}]})",
      R"({"text": "Satu dua tiga.", "end": 1, "words": [{"from": 9, "to": 40, "at": 0}]})",
      R"({"text": "Satu dua tiga.", "end": 1, "words": [{"from": 0, "to": 4, "at": 3}]})",
      R"({"text": "Satu dua tiga.", "end": 1, "words": [{"from": -1, "to": 4, "at": 0}]})",
  };
  for (const char* times : cases) {
    SCOPED_TRACE(times ? times : "no file");
    test_support::TempDir pack;
    if (times) {
      ASSERT_TRUE(test_support::writeFile(pack.path(), "voice_id/2_1.words.json", times));
    }
    test_support::AppOptions options;
    options.assetsDir = pack.path();
    test_support::AppHarness app(options);
    EXPECT_FALSE(story::lineWords("voice_id/2_1", line));
    EXPECT_TRUE(app.logged("word times: voice_id/2_1.words.json"));
  }
}

// A page whose word times are refused speaks its lines as ever, without marks.
TEST(WordMarks, APageWithoutUsableWordTimesSpeaksWithoutMarks) {
  test_support::TempDir pack;
  const nlohmann::json narration = {{"2", {{"1", "Satu dua."}, {"2", ""}, {"3", ""}, {"4", ""}}}};
  ASSERT_TRUE(test_support::writeFile(pack.path(), "content/narration.json", narration.dump()));
  ASSERT_TRUE(test_support::writeSound(pack.path(), "voice_id/2_1.ogg", 1.5));
  ASSERT_TRUE(test_support::writeFile(pack.path(), "voice_id/2_1.words.json", "not json"));
  ensureMenuScene();
  test_support::AppOptions options;
  options.assetsDir = pack.path();
  test_support::AppHarness app(options);
  setOptions(true);
  CustomVar::playVoice = true;
  ASSERT_TRUE(app.launchInto("SceneRead02"));
  app.host().advance(1.2);
  ASSERT_EQ(app.audioPlays("voice_id/2_1.ogg").size(), 1u);
  for (const auto& label : app.findNodes("type", "Label")) EXPECT_FALSE(label.contains("marked"));
}

}  // namespace
}  // namespace story_test
