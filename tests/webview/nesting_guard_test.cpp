// How far into a page the parser is let go, by how deeply its elements nest.
#include "engine/sdl/web/nesting_guard.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/web/page_parser.h"

namespace engine::sdl::web {
namespace {

std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A limit of 3 keeps the cases short. Those read whole show what must not add depth: closed, void
// and self-closing elements, siblings that end one another, and tags inside scripts or comments.
TEST(NestingGuardTest, CutsOnlyWhereElementsNestTooDeep) {
  struct Case {
    const char* name;
    std::string html;
    size_t readable;  // npos: all of it
  };
  // In the cut case, three tags of five characters come before the fourth, so 15 is where that tag
  // starts; the upper-case one counts as well.
  const Case cases[] = {
      {"Flat", "<div>a</div><div><b>b</b></div>", std::string::npos},
      {"ThreeDeepIsTheLimit", "<div><div><div>x", std::string::npos},
      {"FourDeepIsCutAtTheFourth", "<div><DIV><div><div>x", 15},
      {"ClosedAgain", repeated("<div></div>", 20), std::string::npos},
      {"SelfClosingAndVoid", repeated("<br><img src=a><hr/><svg/>", 10), std::string::npos},
      {"SiblingsThatCloseEachOther", repeated("<li>a<p>b<td>c", 20), std::string::npos},
      {"ScriptAndComments",
       "<script>if (a<b && c<d && e<f && g<h) {}</script><!-- <div><div><div><div> -->",
       std::string::npos},
      {"UnclosedScript", "<div><div><script><div><div>", std::string::npos},
      {"NotTags", "a < b, <3 and <<>>", std::string::npos},
  };
  for (const Case& c : cases) {
    // readableLength returns a real length, not npos, for a page read whole.
    const size_t expected = c.readable == std::string::npos ? c.html.size() : c.readable;
    EXPECT_EQ(readableLength(c.html, 3), expected) << c.name;
  }
}

TEST(NestingGuardTest, ADeeplyNestedPageKeepsWhatComesBeforeTheCut) {
  // The 5000 open elements go through parsePage's own limit. The test does not fix where that cut
  // falls, only that the title and first link survive and the last link is lost.
  const std::string html = "<title>Deep</title><a href='/before'>Before</a>" +
                           repeated("<div>", 5000) + "<a href='/after'>After</a>";
  EXPECT_EQ(parsePage(html, "http://a/"), (PageContent{"Deep", {{"Before", "http://a/before"}}}));
}

}  // namespace
}  // namespace engine::sdl::web
