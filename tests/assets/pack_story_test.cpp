// The story text and its voices, read back from the generated pack.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "check.h"
#include "story_places.h"

namespace {

std::string readPack(const std::string& file) {
  std::ifstream in(std::string(NOLU_PACK_DIR) + "/" + file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Narration, EveryLineFitsThePanelAtSizeTwentyAndIsSpokenInTime) {
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont((std::string(NOLU_PACK_DIR) + "/fonts/Arial.ttf").c_str(), 20);
  ASSERT_NE(font, nullptr);
  const auto lines = nlohmann::json::parse(readPack("content/narration.json"));
  const auto pages = assetgen::readStoryPages(NOLU_STORY_PAGES);
  // The panel is 840 points wide; the centred line keeps 30 points clear at each side.
  const int room = 780;
  ASSERT_EQ(lines.size(), 12u);
  for (int page = 1; page <= 12; ++page) {
    const auto& delays = pages[std::to_string(page)]["delays"];
    ASSERT_EQ(lines[std::to_string(page)].size(), 4u);
    for (int line = 1; line <= 4; ++line) {
      const std::string text = lines[std::to_string(page)][std::to_string(line)];
      SCOPED_TRACE(text);
      EXPECT_EQ(text.find('\n'), std::string::npos);
      int w = 0, h = 0;
      ASSERT_EQ(TTF_SizeUTF8(font, text.c_str(), &w, &h), 0);
      EXPECT_LE(w, room);
      const double limit = line < 4 ? delays[line - 1].get<double>() : 6.8;
      const double seconds =
          assetgen::oggSeconds(std::string(NOLU_PACK_DIR) + "/voice_id/" + std::to_string(page) +
                               "_" + std::to_string(line) + ".ogg");
      EXPECT_GT(seconds, 1.0);
      EXPECT_LT(seconds, limit);
    }
  }
  TTF_CloseFont(font);
  TTF_Quit();
}

TEST(Moral, IsTwoShortLines) {
  std::string moral = readPack("content/moral.txt");
  while (!moral.empty() && moral.back() == '\n') moral.pop_back();
  const auto newline = moral.find('\n');
  ASSERT_NE(newline, std::string::npos);
  EXPECT_EQ(moral.find('\n', newline + 1), std::string::npos);
  EXPECT_LE(newline, 40u);
  EXPECT_LE(moral.size() - newline - 1, 40u);
}

}  // namespace
