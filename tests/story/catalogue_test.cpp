// Every page against its catalogue: the pictures in adding order with their places and settings
// as the page's table gives them (whose digest the catalogue fixes), the narration timeline and the
// auto-play cycle, and the characters' rectangles, hit order, lengths and sounds, measured by
// running the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "catalogue_table.h"
#include "layout_digest.h"
#include "scenes/story/pages/page_layouts.h"
#include "story_app.h"

namespace story_test {
namespace {

// Slack for floats that went through the dump as numbers. The timing checks add it to one frame.
constexpr double kTolerance = 1e-3;

// Cuts a suffix that tells apart parts sharing a picture: "RajaBadan3.png (2)" gives
// "RajaBadan3.png". Without " (" find() returns npos and the whole name comes back.
std::string pictureOf(const std::string& part) { return part.substr(0, part.find(" (")); }

std::string folderOf(int page) {
  char folder[32];
  std::snprintf(folder, sizeof folder, "gfx/SceneRead%02d/", page);
  return folder;
}

// Returns a snapshot by value: after time has moved on, call it again to see the new state.
nlohmann::json pageLayer(const StoryApp& s) { return s.app().dump()["children"][0]; }

// Nothing missing from the pack, and nothing wrong in the page's table (the page reports a step
// it cannot read, a part or sound it does not have, and a finish that would not run once).
void expectNoMissingAssets(const StoryApp& s) {
  for (const std::string& line : s.app().logLines()) {
    // With start position 0, rfind can match only at the beginning of the line, so this rejects
    // lines that start with "SceneRead", not lines that mention it further on.
    EXPECT_NE(line.rfind("SceneRead", 0), 0u) << line;
    EXPECT_EQ(line.find("HILANG"), std::string::npos) << line;
    EXPECT_EQ(line.find("path/format SALAH!"), std::string::npos) << line;
  }
}

class PageCatalogue : public testing::TestWithParam<ExpectedPage> {};

TEST_P(PageCatalogue, PartsStandInAddingOrderUnderThePanelAndTheButtons) {
  const ExpectedPage& page = GetParam();
  const std::vector<story::Part>& parts = story::pageLayouts().at(page.number - 1).parts;
  // The digest ties the page's table to the catalogue, and the loop below ties the live nodes to
  // the table. A failure here means the table changed; a failure below means the page did not
  // build what the table says.
  EXPECT_EQ(digestOf(layoutText(parts)), page.partsDigest)
      << "the page's table gives these parts:\n"
      << layoutText(parts);
  StoryApp s;
  ASSERT_TRUE(s.openPage(page.number, {.playVoice = false}));
  const nlohmann::json children = pageLayer(s)["children"];
  // Parts, panel, four lines, the buttons' menu, then the characters' hit areas.
  ASSERT_EQ(children.size(), parts.size() + 6 + page.characters.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const story::Part& part = parts[i];
    const story::AtCreation& at = part.atCreation;
    const nlohmann::json& n = children[i];
    SCOPED_TRACE(part.name);
    EXPECT_EQ(n["name"], part.name);
    // The node keeps the part's full name, suffix included, while its file is the bare picture in
    // the page's folder, "gfx/SceneRead03/" for page 3.
    EXPECT_EQ(n["file"], folderOf(page.number) + pictureOf(part.name));
    EXPECT_NEAR(n["pos"][0].get<double>(), part.position.x, kTolerance);
    EXPECT_NEAR(n["pos"][1].get<double>(), part.position.y, kTolerance);
    EXPECT_NEAR(n["anchor"][0].get<double>(), part.anchor.x, kTolerance);
    EXPECT_NEAR(n["anchor"][1].get<double>(), part.anchor.y, kTolerance);
    EXPECT_NEAR(n["rot"].get<double>(), at.rotation, kTolerance);
    EXPECT_EQ(n["opacity"], at.opacity);
    EXPECT_EQ(n["flip"][0], at.mirrored);
    EXPECT_EQ(n["z"], 0);
    // A part cut from a sheet starts on the cell at the sheet's left edge, so its rectangle begins
    // at 0, 0 and has the size of one cell.
    if (at.sheet) {
      EXPECT_EQ(n["rect"], (nlohmann::json{0, 0, at.sheet->cellWidth, at.sheet->cellHeight}));
    }
  }
  // The indexes below count on from here. With 10 parts the panel is child 10, the lines are 11 to
  // 14, the menu is 15 and the hit areas start at 16, in hit order.
  const size_t panel = parts.size();
  EXPECT_EQ(children[panel]["file"], "gfx/PanelStory.png");
  for (size_t line = 1; line <= 4; ++line) {
    EXPECT_EQ(children[panel + line]["type"], "Label");
    EXPECT_EQ(children[panel + line]["font"], "fonts/Arial.ttf");
    EXPECT_EQ(children[panel + line]["fontSize"], 20);
  }
  EXPECT_EQ(children[panel + 5]["type"], "Menu");
  EXPECT_EQ(children[panel + 5]["z"], 1);
  EXPECT_EQ(children[panel + 5]["children"].size(), 5u);
  for (size_t c = 0; c < page.characters.size(); ++c) {
    const nlohmann::json& area = children[panel + 6 + c];
    EXPECT_EQ(area["name"], page.characters[c].name);
    EXPECT_EQ(area["type"], "Node");
    const engine::Rect& hit = page.characters[c].hit;
    EXPECT_EQ(area["pos"], (nlohmann::json{hit.origin.x, hit.origin.y}));
    EXPECT_EQ(area["size"], (nlohmann::json{hit.size.width, hit.size.height}));
  }
  expectNoMissingAssets(s);

  // A sheet that flaps from creation shows cell 1 from 0.2 s, and cell 0 again from 0.4 s.
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto& sheet = parts[i].atCreation.sheet;
    if (!sheet || !sheet->flapsFromCreation) continue;
    // Both samples lie 0.1 s away from a change of cell, so a frame more or less cannot alter the
    // result.
    s.at(0.3);
    EXPECT_EQ(pageLayer(s)["children"][i]["rect"][0], sheet->cellWidth);
    s.at(0.5);
    EXPECT_EQ(pageLayer(s)["children"][i]["rect"][0], 0);
  }
}

TEST_P(PageCatalogue, ReadToMeSpeaksOnTheDelaysCyclesTheCharactersAndTurns) {
  const ExpectedPage& page = GetParam();
  StoryApp s;
  ASSERT_TRUE(
      s.openPage(page.number, {.autoPlay = true, .playVoice = true, .showNaration = false}));
  const auto [a, b, c] = page.voiceDelays;
  const double turn = 0.5 + a + b + c + 6.8;

  // The order in which the characters start, read from their ready flags frame by frame.
  std::vector<std::string> started;
  // Holds the characters that were not ready at the last look. A start is recorded only on the
  // change from ready to busy, so an animation lasting many frames counts once.
  std::set<std::string> busy;
  // The page is tested on each pass because the turn falls inside this window, and isReady() must
  // not be called once page() is null.
  while (s.elapsed() < turn + 0.2 && s.page()) {
    for (const ExpectedCharacter& ch : page.characters) {
      bool ready = s.page()->isReady(ch.name);
      if (!ready && !busy.contains(ch.name)) started.push_back(ch.name);
      if (ready) {
        busy.erase(ch.name);
      } else {
        busy.insert(ch.name);
      }
    }
    s.host().advanceFrames(1);
  }
  // Asks for at least one start beyond a full cycle, so that the wrap to the first character is
  // checked too: in a cycle of seven, start 7 must be entry 0 again.
  ASSERT_GT(started.size(), page.cycle.size());
  for (size_t i = 0; i < started.size(); ++i) {
    EXPECT_EQ(started[i], page.cycle[i % page.cycle.size()]) << "start " << i;
  }

  // Each delay runs from the start of the line before it, so the starts are running sums after the
  // first half second.
  const double lineStarts[] = {0.5, 0.5 + a, 0.5 + a + b, 0.5 + a + b + c};
  for (int line = 1; line <= 4; ++line) {
    std::string name = "voice_id/" + std::to_string(page.number) + "_" + std::to_string(line);
    auto times = s.plays(name);
    ASSERT_EQ(times.size(), 1u) << name;
    EXPECT_NEAR(times[0], lineStarts[line - 1], kFrame + kTolerance) << name;
  }
  // The file name is given here with its ending, whereas plays() above takes the name without one.
  auto background = s.app().audio("play", page.backgroundSound + ".ogg");
  ASSERT_EQ(background.size(), 1u);
  EXPECT_TRUE(background[0]["loop"].get<bool>());

  auto replaces = s.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_NEAR(replaces[0]["t"].get<double>(), turn, kFrame + kTolerance);
  EXPECT_EQ(replaces[0]["to"], page.next);
  EXPECT_EQ(replaces[0]["transition"], page.number == 12 ? "fade" : "pagecurl-forward");
  expectNoMissingAssets(s);
}

// Points the menu takes before the page sees them.
std::vector<engine::Rect> buttonAreas(const StoryApp& s) {
  std::vector<engine::Rect> areas;
  for (const char* type : {"ImageButton", "ToggleButton"}) {
    for (const auto& b : s.app().findNodes("type", type)) {
      float w = b["size"][0], h = b["size"][1];
      // A node's position is that of its anchor point, so the lower left corner lies anchor times
      // size before it: a button 80 wide at x 100 with anchor 0.5 begins at 60.
      float x = b["pos"][0].get<float>() - b["anchor"][0].get<float>() * w;
      float y = b["pos"][1].get<float>() - b["anchor"][1].get<float>() * h;
      areas.emplace_back(x, y, w, h);
    }
  }
  return areas;
}

// Gives the character a tap should start when all of them are ready, or null where no rectangle
// holds the point. It knows nothing of busy characters, so the test has to let the page come to
// rest between taps.
const ExpectedCharacter* firstHit(const ExpectedPage& page, engine::Vec2 p) {
  for (const ExpectedCharacter& ch : page.characters) {
    if (ch.hit.contains(p)) return &ch;
  }
  return nullptr;
}

TEST_P(PageCatalogue, CharactersAnswerTapsInHitOrderForTheirLengthWithTheirSounds) {
  const ExpectedPage& page = GetParam();
  StoryApp s;
  ASSERT_TRUE(s.openPage(page.number, {.playVoice = false}));
  const auto buttons = buttonAreas(s);
  // Names of the characters whose length and sounds have been checked. Later taps that start the
  // same character check only that the right one answers.
  std::set<std::string> measured;

  for (const ExpectedCharacter& target : page.characters) {
    const engine::Rect& r = target.hit;
    // Both corners lie inside (edges count), the points one step beyond them outside.
    const engine::Vec2 probes[] = {{r.minX(), r.minY()},
                                   {r.maxX(), r.maxY()},
                                   {r.minX() - 1, r.minY() - 1},
                                   {r.maxX() + 1, r.maxY() + 1}};
    for (engine::Vec2 p : probes) {
      bool onScreen = p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 768;
      bool onButton = false;
      for (const auto& area : buttons) onButton = onButton || area.contains(p);
      // Where rectangles overlap, a probe of one character may start another that comes earlier in
      // hit order. That is expected, and it is the one that started which gets measured.
      if (!onScreen || onButton) continue;
      SCOPED_TRACE(target.name + " probe (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                   ")");

      const ExpectedCharacter* expected = firstHit(page, p);
      const double tapped = s.elapsed();
      s.host().tap(p);
      for (const ExpectedCharacter& ch : page.characters) {
        // Compares addresses: firstHit() points into this same vector, so exactly the expected
        // character must be busy. With a null result all of them must still be ready.
        EXPECT_EQ(s.page()->isReady(ch.name), &ch != expected) << ch.name;
      }
      if (!expected) continue;

      // The limit of 20 s keeps a character that never becomes ready from holding the test in this
      // loop.
      while (!s.page()->isReady(expected->name) && s.elapsed() < tapped + 20) {
        s.host().advanceFrames(1);
      }
      const double length = s.elapsed() - tapped;
      s.at(tapped + length + 0.6);  // sequences that run on past the finish
      if (!measured.insert(expected->name).second) continue;

      // Time moves in whole frames, so the measured length may run up to one frame over the
      // catalogue's value but not fall short of it.
      EXPECT_GE(length, expected->endsAfter - kTolerance) << expected->name;
      EXPECT_LE(length, expected->endsAfter + kFrame + kTolerance) << expected->name;
      std::vector<std::pair<double, std::string>> heard;
      for (const auto& e : s.app().audio("play")) {
        // The trace counts from the application's start. Taking off the page's creation and then
        // the tap leaves the time since the tap: an event at 4.5 on a page created at 3.0 and
        // tapped at 1.0 gives 0.5.
        double t = e.value("t", 0.0) - s.created() - tapped;
        // Keeps only sounds since this tap, which leaves out the background sound and earlier
        // animations. The lower bound is just under zero because a sound played at the tap itself
        // may be rounded down.
        if (t > -kTolerance && t < length + 0.6) heard.emplace_back(t, soundName(e["file"]));
      }
      // Sounds of one instant come in the order the parts run them; the table sorts them by name.
      std::sort(heard.begin(), heard.end(), [](const auto& x, const auto& y) {
        return std::abs(x.first - y.first) > kTolerance ? x.first < y.first : x.second < y.second;
      });
      ASSERT_EQ(heard.size(), expected->sounds.size()) << expected->name;
      for (size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].second, expected->sounds[i].second) << expected->name << " " << i;
        EXPECT_NEAR(heard[i].first, expected->sounds[i].first, kFrame + kTolerance)
            << expected->name << " " << heard[i].second;
      }
    }
  }
  // Guards against a character being skipped unnoticed, because its probes were off the screen, on
  // a button or under another character.
  for (const ExpectedCharacter& ch : page.characters) {
    EXPECT_TRUE(measured.count(ch.name)) << ch.name << " was never started by a tap";
  }
  expectNoMissingAssets(s);
}

INSTANTIATE_TEST_SUITE_P(AllTwelve, PageCatalogue, testing::ValuesIn(expectedPages()),
                         [](const testing::TestParamInfo<ExpectedPage>& info) {
                           // Test names may hold only letters, digits and underscores and must
                           // differ, so page 7 becomes "Page07".
                           char name[16];
                           std::snprintf(name, sizeof name, "Page%02d", info.param.number);
                           return std::string(name);
                         });

}  // namespace
}  // namespace story_test
