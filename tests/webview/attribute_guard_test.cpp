// The bound on attributes a tag may bring to the parser, and what the page then gives.
#include "engine/sdl/web/attribute_guard.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/web/page_parser.h"

namespace engine::sdl::web {
namespace {

const std::atomic<bool> kGoingOn{false};

std::string attributes(int from, int to) {
  std::string out;
  for (int i = from; i < to; ++i) out += " a" + std::to_string(i);
  return out;
}

TEST(AttributeGuardTest, KeepsTheFirstAttributesOfEachTagAndAllElse) {
  struct Case {
    const char* name;
    std::string html;
    std::string bounded;
  };
  const Case cases[] = {
      {"Few", "<p a b=1>x</p><br/>", "<p a b=1>x</p><br/>"},
      {"Many", "<div" + attributes(0, 5) + ">x</div>", "<div" + attributes(0, 3) + ">x</div>"},
      {"EachTagCountsAlone", "<i a b c d><b a b c d>", "<i a b c><b a b c>"},
      {"QuotedValuesAreOneAttribute", "<a t='x > y z' u=\"1 2\" v=w x='q'>",
       "<a t='x > y z' u=\"1 2\" v=w>"},
      {"SpacesAroundTheEqualsSign", "<a t = 'x' u =v w= \"y\" x>", "<a t = 'x' u =v w= \"y\">"},
      {"SelfClosing", "<img a b c d />", "<img a b c />"},
      {"NotTags", "a < b, <3, </p a b c d>, <!-- a b c d -->",
       "a < b, <3, </p a b c d>, <!-- a b c d -->"},
      {"UnclosedAtTheEnd", "<a b c d e", "<a b c d"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(withBoundedAttributes(c.html, kGoingOn, 3), c.bounded) << c.name;
  }
}

// The parser compares each attribute with those before it: 400,000 on one tag took minutes.
// The links around such a tag are still read; one whose address comes after the bound is not.
TEST(AttributeGuardTest, APageWithATagOfVeryManyAttributesStillGivesItsLinks) {
  const std::string html = "<a href='/before'>Before</a><div" + attributes(0, 400000) +
                           ">text</div><a href='/after'>After</a>" + "<a" +
                           attributes(0, kMaxAttributes) + " href='/late'>Late</a>" +
                           "<a href='/early'" + attributes(0, 1000) + ">Early</a>";
  const PageContent page = parsePage(html, "http://127.0.0.1/");
  const PageContent expected{"",
                             {{"Before", "http://127.0.0.1/before"},
                              {"After", "http://127.0.0.1/after"},
                              {"Early", "http://127.0.0.1/early"}}};
  EXPECT_EQ(page, expected);
}

TEST(AttributeGuardTest, ACancelledReadingGivesNothing) {
  const std::atomic<bool> cancelled{true};
  const std::string html = "<title>T</title><a href='/x'>X</a>" + std::string(1 << 20, ' ');
  EXPECT_TRUE(withBoundedAttributes(html, cancelled).empty());
  EXPECT_EQ(parsePage(html, "http://127.0.0.1/", cancelled), PageContent{});
  EXPECT_EQ(parsePage(html, "http://127.0.0.1/").links.size(), 1u);
}

}  // namespace
}  // namespace engine::sdl::web
