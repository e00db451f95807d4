// The story text and its voices, read back from the generated pack.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// The story's languages: the pack's text and the folder of the narration voices.
struct Language {
  const char* text;
  const char* voices;
  const char* moral;
};
constexpr Language kLanguages[] = {
    {"content/narration.json", "voice_id", "content/moral.txt"},
    {"content/narration_en.json", "voice_en", "content/moral_en.txt"},
};

// The words of the line that have letters or digits (as the reader sees them).
size_t wordCount(const std::string& text) {
  size_t count = 0;
  std::istringstream words(text);
  for (std::string w; words >> w;) {
    count += std::any_of(w.begin(), w.end(), [](unsigned char c) { return std::isalnum(c); });
  }
  return count;
}

TEST(Narration, EveryLineFitsThePanelAtSizeTwentyAndIsSpokenInTime) {
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont((std::string(NOLU_PACK_DIR) + "/fonts/Arial.ttf").c_str(), 20);
  ASSERT_NE(font, nullptr);
  const auto pages = assetgen::readStoryPages(NOLU_STORY_PAGES);
  // The panel is 840 points wide; the centred line keeps 30 points clear at each side.
  const int room = 780;
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.text);
    const auto lines = nlohmann::json::parse(readPack(language.text));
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
        const std::string voice =
            std::string(language.voices) + "/" + std::to_string(page) + "_" + std::to_string(line);
        const double seconds =
            assetgen::oggSeconds(std::string(NOLU_PACK_DIR) + "/" + voice + ".ogg");
        EXPECT_GT(seconds, 1.0);
        EXPECT_LT(seconds, limit);

        // Every word is timed, in order, and the times end within the sound.
        const auto times = nlohmann::json::parse(readPack(voice + ".words.json"));
        EXPECT_EQ(times["text"], text);
        const double end = times["end"];
        EXPECT_LE(end, seconds + 0.002);
        ASSERT_EQ(times["words"].size(), wordCount(text));
        double last = 0;
        for (const auto& word : times["words"]) {
          const double at = word["at"];
          EXPECT_GE(at, last);
          EXPECT_LT(at, end);
          last = at;
        }
      }
    }
  }
  TTF_CloseFont(font);
  TTF_Quit();
}

TEST(Moral, IsTwoShortLinesInEachLanguage) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.moral);
    std::string moral = readPack(language.moral);
    while (!moral.empty() && moral.back() == '\n') moral.pop_back();
    const auto newline = moral.find('\n');
    ASSERT_NE(newline, std::string::npos);
    EXPECT_EQ(moral.find('\n', newline + 1), std::string::npos);
    EXPECT_LE(newline, 40u);
    EXPECT_LE(moral.size() - newline - 1, 40u);
  }
}

}  // namespace
