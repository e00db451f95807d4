// Reading titles and links out of pages, and making links absolute.
#include "engine/sdl/web/page_parser.h"

#include <gtest/gtest.h>

#include "engine/sdl/web/web_address.h"

namespace engine::sdl::web {
namespace {

constexpr const char* kPage = "http://127.0.0.1:8080/brand/nolu?lang=en";

struct ParseCase {
  const char* name;
  const char* html;
  // Links stand here with their text first and their absolute address second, in page order.
  PageContent expected;
};

class ParsePageTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePageTest, FindsTitleAndLinks) {
  // The whole content is compared, so a link too many or a title picked up from elsewhere fails a
  // case just as a wrong text does.
  EXPECT_EQ(parsePage(GetParam().html, kPage), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ParsePageTest,
    ::testing::Values(
        ParseCase{"TitleAndThreeKindsOfLink",
                  "<html><head><title>Nolu</title></head><body>"
                  "<a href='https://example.org/x'>Abs</a><a href='more.html'>Rel</a>"
                  "<a href='nolu-close://done'>Close</a></body></html>",
                  {"Nolu",
                   {{"Abs", "https://example.org/x"},
                    {"Rel", "http://127.0.0.1:8080/brand/more.html"},
                    {"Close", "nolu-close://done"}}}},
        ParseCase{"NoTitle", "<p><a href='/a'>A</a>", {"", {{"A", "http://127.0.0.1:8080/a"}}}},
        ParseCase{"NothingAtAll", "", {}},
        ParseCase{"NestedMarkupInLinkText",
                  "<a href='/a'>  The <b>big</b>\n<i>red <span>boat</span></i> </a>",
                  {"", {{"The big red boat", "http://127.0.0.1:8080/a"}}}},
        ParseCase{"DuplicatesKeepTheFirst",
                  "<a href='/a'>First</a><a href='http://127.0.0.1:8080/a'>Again</a>"
                  "<a href='/b'>B</a><a href='/a'>Third</a>",
                  {"", {{"First", "http://127.0.0.1:8080/a"}, {"B", "http://127.0.0.1:8080/b"}}}},
        ParseCase{"TextlessLinksUseAltTextThenTheAddress",
                  "<a href='/a'><img src='x.png' alt=' Shop '></a><a href='/b'><img></a>",
                  {"",
                   {{"Shop", "http://127.0.0.1:8080/a"},
                    {"http://127.0.0.1:8080/b", "http://127.0.0.1:8080/b"}}}},
        ParseCase{
            "AnchorsAndAddresslessLinksAreLeftOut",
            "<a name='top'>Top</a><a href='#top'>Up</a><a href=''>Empty</a><a href='/c'>C</a>",
            {"", {{"C", "http://127.0.0.1:8080/c"}}}},
        ParseCase{"EntitiesAndScriptsInLinks",
                  "<title>Tom &amp; Jerry</title>"
                  "<a href='/s?a=1&amp;b=2'>Go<script>var x;</script> &lt;now&gt;</a>",
                  {"Tom & Jerry", {{"Go <now>", "http://127.0.0.1:8080/s?a=1&b=2"}}}},
        ParseCase{"AnImageTitleIsNotThePageTitle",
                  "<body><svg><title>Icon</title></svg></body>",
                  {"", {}}},
        ParseCase{"BrokenMarkup",
                  "<title>Half<a href='/x'>Open <b>bold",
                  {"Half<a href='/x'>Open <b>bold", {}}},
        ParseCase{"UnclosedLinkInBody",
                  "<body><a href='/x'>Open <b>bold",
                  {"", {{"Open bold", "http://127.0.0.1:8080/x"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
  const char* href;
  std::optional<std::string> resolved;
};

TEST(ResolveLinkTest, MakesLinksAbsolute) {
  const LinkCase cases[] = {
      {"other", "http://127.0.0.1:8080/brand/other"},
      {"../up", "http://127.0.0.1:8080/up"},
      {"/root", "http://127.0.0.1:8080/root"},
      {"?lang=id", "http://127.0.0.1:8080/brand/nolu?lang=id"},
      {"//example.org/p", "http://example.org/p"},
      {"HTTPS://example.org/P", "https://example.org/P"},
      {"  spaced name.html \n", "http://127.0.0.1:8080/brand/spaced%20name.html"},
      {"nolu-close://done", "nolu-close://done"},
      {"mailto:a@example.org", "mailto:a@example.org"},
      {"javascript:void(0)", "javascript:void(0)"},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"http://[::1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(resolveLink(kPage, c.href), c.resolved) << c.href;
  // With no page address to start from, a relative href cannot be made absolute.
  EXPECT_EQ(resolveLink("", "relative"), std::nullopt);
}

TEST(ResolveLinkTest, OnlyHttpAndHttpsAreFetchable) {
  for (const char* url : {"http://a", "https://a", "HTTP://a", "Https://a"}) {
    EXPECT_TRUE(isFetchable(url)) << url;
  }
  for (const char* url : {"nolu-close://done", "file:///etc/passwd", "javascript:x", "ftp://a",
                          "httpx://a", "/relative", "", "http"}) {
    EXPECT_FALSE(isFetchable(url)) << url;
  }
}

// resolveLink passes mailto and javascript addresses through unchanged, so a resolved link may
// still be one that must not be opened. This list differs from the fetchable one by mailto alone.
TEST(ResolveLinkTest, OnlyHttpHttpsAndMailtoAreHandedToTheOpener) {
  for (const char* url : {"http://a", "HTTPS://a", "mailto:studio@example.com", "MailTo:x"}) {
    EXPECT_TRUE(isOpenable(url)) << url;
  }
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share",
                          "nolu-close://done", "ftp://a", "/relative", ""}) {
    EXPECT_FALSE(isOpenable(url)) << url;
  }
}

}  // namespace
}  // namespace engine::sdl::web
