// The storyteller's markup of a narration line, as the speech engine receives it.
#include <gtest/gtest.h>

#include "speech.h"

namespace {

TEST(StorytellerMarkup, PausesAtCommasAndBetweenSentencesAndLetsStatementsDown) {
  const struct {
    const char* line;
    const char* ssml;
  } cases[] = {
      {"Raja marah.", R"(<speak>Raja <prosody pitch="-12%" rate="90%">marah.</prosody></speak>)"},
      {"Dahulu kala, ada raja.",
       R"(<speak>Dahulu kala,<break time="250ms"/> ada <prosody pitch="-12%" rate="90%">raja.</prosody></speak>)"},
      // A question or a cry keeps its own tune; the next sentence comes after a longer pause.
      {"Siapa dia? Raja tahu.",
       R"(<speak>Siapa dia?<break time="400ms"/> Raja <prosody pitch="-12%" rate="90%">tahu.</prosody></speak>)"},
      {"Hore!", "<speak>Hore!</speak>"},
      // Markup characters in the story's text are text, not markup.
      {"Ayam & telur <3", "<speak>Ayam &amp; telur &lt;3</speak>"},
      // A full stop inside a word (a number, an abbreviation) does not end the sentence.
      {"Jam 3.15 tiba.",
       R"(<speak>Jam 3.15 <prosody pitch="-12%" rate="90%">tiba.</prosody></speak>)"},
  };
  for (const auto& c : cases) EXPECT_EQ(assetgen::storytellerSsml(c.line), c.ssml) << c.line;
}

}  // namespace
