// A page's table is read once when the page is made: a mistake in it is reported there, naming the
// page and the character, and the character's other parts still act.
#include "scenes/story/page/page_cast.h"

#include <gtest/gtest.h>

#include "app_harness.h"

namespace story_test {
namespace {

// One entry for the second sequence of a character whose first sequence is correct and ends with
// done. The expected report is the whole log line.
struct TableFault {
  const char* part;
  const char* steps;
  const char* reported;  // null: nothing to report
};

class PageTableFaults : public testing::TestWithParam<TableFault> {};

TEST_P(PageTableFaults, AreReportedWhenThePageIsMade) {
  test_support::AppHarness app;
  ASSERT_TRUE(app.launch());
  story::BoundPage page;
  page.page.number = 3;
  page.page.cycle = {"Raja"};
  page.parts = {{"RajaBadan3.png", {245, 351}}, {"RajaTangan3.png", {290, 536}}};
  // The only sound operation the page offers, so steps that name another one, such as sRja, cannot
  // be resolved.
  page.sounds = {{"sRaja", [] {}, "sfx/03RajaMarahAlternatif"}};
  page.characters = {
      {"Raja",
       {127, 371, 208, 274},
       [] {},
       [] {},
       {{"RajaBadan3.png", "sound sRaja; wait 1; done"}, {GetParam().part, GetParam().steps}}}};
  story::PageParts parts;
  parts.make(page.page.number, page.parts);
  // Drops the events recorded while the application was launched and the parts were made, before
  // the cast is built.
  app.host().clearEvents();
  story::PageCast cast;
  cast.make(page, parts, [](const std::string&) {});
  std::vector<std::string> reports;
  for (const std::string& line : app.logLines()) {
    if (line.rfind("SceneRead03", 0) == 0) reports.push_back(line);
  }
  if (!GetParam().reported) {
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(reports.empty()) << reports.front();
  } else {
    // Exactly one line, so a mistake must not bring further reports with it. The assertion also
    // guards the access to reports[0].
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], GetParam().reported);
  }
}

// Positions in the steps count from 1: in "turn -60 0.5" the character 10 is the 0 that stands
// where "in" should be. The last row adds a second done to the one in the first sequence, hence 2.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, PageTableFaults,
    testing::Values(
        TableFault{"RajaTangan3.png", "turn -60 in 0.5", nullptr},
        TableFault{"RajaTangan3.png", "turn -60 0.5",
                   "SceneRead03 Raja, RajaTangan3.png: 'in' is expected at character 10"},
        TableFault{"RajaTangn3.png", "turn -60 in 0.5", "SceneRead03 Raja: no part RajaTangn3.png"},
        TableFault{"RajaTangan3.png", "sound sRja; turn -60 in 0.5",
                   "SceneRead03 Raja: no sound operation sRja"},
        TableFault{"RajaTangan3.png", "turn -60 in 0.5; done",
                   "SceneRead03 Raja: 2 sequences end with done, not one"}));

TEST(PageCycle, ThatNamesNoCharacterIsReported) {
  test_support::AppHarness app;
  ASSERT_TRUE(app.launch());
  story::BoundPage page;
  page.page.number = 9;
  page.page.cycle = {"Raja", "Tamen"};
  // With no sequences at all the character has no done either, so this page gives two reports: one
  // for the cycle and one for the character.
  page.characters = {{"Raja", {0, 0, 10, 10}, [] {}, [] {}, {}}};
  story::PageParts parts;
  parts.make(page.page.number, page.parts);
  story::PageCast cast;
  cast.make(page, parts, [](const std::string&) {});
  EXPECT_TRUE(app.logged("SceneRead09: the cycle names no character Tamen"));
  EXPECT_TRUE(app.logged("SceneRead09 Raja: 0 sequences end with done, not one"));
}

}  // namespace
}  // namespace story_test
