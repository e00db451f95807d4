// The tester's scripts of scripts/ for a line heard again, word by word and the story in English,
// played by nolu-sim; what the scripts cannot expect themselves is read from their traces.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "reader_runs.h"
#include "test_files.h"

namespace readers_test {
namespace {

nlohmann::json packJson(const std::string& file) {
  std::ifstream in(std::string(NOLU_DEFAULT_ASSET_DIR) + "/" + file);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // With exceptions turned off, text that does not parse gives a discarded value instead of
  // throwing; a file that cannot be opened reads as empty text and ends the same way.
  return nlohmann::json::parse(bytes.str(), nullptr, false);
}

// A data folder whose store holds the options as a parent leaves them (plain entries, which the
// store reads and scrambles).
std::string dataWith(const test_support::TempDir& data, const nlohmann::json& entries) {
  EXPECT_TRUE(test_support::writeFile(data.path(), "settings.json", entries.dump()));
  // The returned option holds only the folder's path, so the caller must keep the TempDir alive
  // until the script has been played.
  return "--data " + data.path();
}

std::vector<nlohmann::json> linesOf(const nlohmann::json& tree) {
  std::vector<nlohmann::json> lines;
  for (int n = 1; n <= 4; ++n) {
    // A line that is missing is left out and the later ones move up, so an index stands for a line
    // number only once the size is known to be 4.
    if (auto line = findNode(tree, "NarrationLine" + std::to_string(n))) lines.push_back(*line);
  }
  return lines;
}

std::vector<std::string> colours(const nlohmann::json& tree) {
  std::vector<std::string> out;
  for (const auto& line : linesOf(tree))
    out.emplace_back(line["color"][0] == 255 ? "red" : "black");
  return out;
}

// Start times of the sound's playings.
std::vector<double> plays(const std::vector<nlohmann::json>& trace, const std::string& file) {
  std::vector<double> times;
  for (const auto& e : eventsOf(trace, "audio")) {
    // The times are on the same clock as the other events' "t", so they can be subtracted from a
    // dump's time.
    if (e["op"] == "play" && e["file"] == file) times.push_back(e["t"]);
  }
  return times;
}

TEST(ReaderScripts, ATapOnALineHearsItAgain) {
  if (!packBuilt()) GTEST_SKIP() << "the asset pack is not built in this tree";
  const auto trace = play("hear-a-line-again.sim");
  EXPECT_EQ(colours(dumpTree(trace, 0)),
            (std::vector<std::string>{"red", "black", "black", "black"}));
  EXPECT_EQ(colours(dumpTree(trace, 1)),
            (std::vector<std::string>{"black", "black", "black", "red"}));
  EXPECT_TRUE(plays(trace, "voice_id/3_3.ogg").empty()) << "the narration stopped at the tap";
  EXPECT_EQ(plays(trace, "voice_id/3_1.ogg").size(), 2u);
}

TEST(ReaderScripts, WordByWordMarksTheWordBeingSpoken) {
  if (!packBuilt()) GTEST_SKIP() << "the asset pack is not built in this tree";
  test_support::TempDir data("nolu-readers-data");
  const auto trace = play("word-by-word.sim",
                          dataWith(data, {{"wordMarking", {{"type", "bool"}, {"value", true}}}}));
  const auto starts = plays(trace, "voice_id/1_1.ogg");
  // Every dump below is timed from this one start; a second playing would leave the elapsed time
  // ambiguous.
  ASSERT_EQ(starts.size(), 1u);
  const nlohmann::json recorded = packJson("voice_id/1_1.words.json");
  const std::string text = recorded["text"];
  const auto dumps = eventsOf(trace, "dump");
  ASSERT_EQ(dumps.size(), 4u);
  for (const auto& dump : dumps) {
    const double elapsed = dump["t"].get<double>() - starts[0];
    std::string expected;
    // The last word begun by now wins, which needs the words in order of "at". With starts at 0,
    // 0.4 and 0.9 s and 0.5 s elapsed, the first two pass the test and the second stays. A word
    // thus remains marked through the pause before the next one.
    for (const auto& w : recorded["words"]) {
      // The offsets index into the recorded text, with "to" one past the word's last character:
      // from 4 to 7 gives three characters.
      const size_t from = w["from"], to = w["to"];
      if (w["at"].get<double>() <= elapsed) expected = text.substr(from, to - from);
    }
    // From the recorded end on no word is marked, though the loop above still leaves the last one
    // in expected.
    if (elapsed >= recorded["end"].get<double>()) expected.clear();
    const auto lines = linesOf(dump["tree"]);
    ASSERT_EQ(lines.size(), 4u);
    // A line without a "marked" entry reads as an empty string, which is what is expected before
    // the first word and after the end.
    EXPECT_EQ(lines[0].value("marked", ""), expected) << elapsed;
    for (size_t n = 1; n < lines.size(); ++n) EXPECT_FALSE(lines[n].contains("marked"));
  }
}

TEST(ReaderScripts, TheStoryInEnglish) {
  if (!packBuilt()) GTEST_SKIP() << "the asset pack is not built in this tree";
  test_support::TempDir data("nolu-readers-data");
  const auto trace =
      play("english.sim", dataWith(data, {{"storyLanguage", {{"type", "int"}, {"value", 1}}}}));
  const nlohmann::json english = packJson("content/narration_en.json");
  const auto lines = linesOf(dumpTree(trace, 0));
  ASSERT_EQ(lines.size(), 4u);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(lines[n - 1]["text"], english["12"][std::to_string(n)]);
    EXPECT_EQ(plays(trace, "voice_en/12_" + std::to_string(n) + ".ogg").size(), 1u) << n;
    // The Indonesian recording must stay silent, so that the two languages are not heard together.
    EXPECT_TRUE(plays(trace, "voice_id/12_" + std::to_string(n) + ".ogg").empty()) << n;
  }
  // The pictures are those of every language.
  EXPECT_TRUE(findNode(dumpTree(trace, 0), "PanelStory"));
  const nlohmann::json end = dumpTree(trace, 1);
  auto heading = findNode(end, "MoralHeading");
  ASSERT_TRUE(heading);
  EXPECT_EQ((*heading)["text"], "The Moral");
  auto moral = findNode(end, "Moral");
  ASSERT_TRUE(moral);
  std::ifstream in(std::string(NOLU_DEFAULT_ASSET_DIR) + "/content/moral_en.txt");
  std::stringstream moralText;
  moralText << in.rdbuf();
  // Newlines at the end of the file are no part of the text shown and are taken off before
  // comparing; those inside the text stay.
  std::string expected = moralText.str();
  while (!expected.empty() && expected.back() == '\n') expected.pop_back();
  EXPECT_EQ((*moral)["text"], expected);
}

}  // namespace
}  // namespace readers_test
