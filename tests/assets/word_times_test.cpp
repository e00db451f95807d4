// Word times from the speech engine's events: each word of the plain line found through the
// narrator's markup, timed in the finished sound.
#include "word_times.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "speech.h"

namespace {

using assetgen::SoundCut;
using assetgen::TimedWord;
using assetgen::WordEvent;

constexpr int kRate = 1000;  // one sample a millisecond keeps the cases readable

std::vector<std::string> wordsOf(const std::string& text, const std::vector<TimedWord>& words) {
  std::vector<std::string> out;
  out.reserve(words.size());
  for (const TimedWord& w : words) out.push_back(text.substr(w.from, w.to - w.from));
  return out;
}

// Times to the microsecond, as text, so that a table of them compares exactly.
std::vector<std::string> timesOf(const std::vector<TimedWord>& words) {
  std::vector<std::string> out;
  for (const TimedWord& w : words) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", w.at);
    out.emplace_back(text);
  }
  return out;
}

std::vector<std::string> times(std::initializer_list<double> values) {
  std::vector<TimedWord> words;
  for (double v : values) words.push_back({0, 0, v});
  return timesOf(words);
}

// The engine counts characters from 1 in the markup it is given.
size_t positionOf(const std::string& ssml, const std::string& word) { return ssml.find(word) + 1; }

TEST(WordTimes, FindTheWordsThroughTheStorytellersMarkup) {
  const std::string text = "Dahulu kala, ada raja yang baik.";
  const std::string ssml = assetgen::storytellerSsml(text);
  std::vector<WordEvent> events;
  size_t sample = 1100;
  for (const char* word : {"Dahulu", "kala", "ada", "raja", "yang", "baik"}) {
    events.push_back({positionOf(ssml, word), sample});
    sample += 300;
  }
  // The sound starts at raw sample 1000 and is played 1.5 times slower.
  const auto words = assetgen::timeWords(text, ssml, events, SoundCut{1000, 1.5, kRate, 5});
  EXPECT_EQ(wordsOf(text, words),
            (std::vector<std::string>{"Dahulu", "kala", "ada", "raja", "yang", "baik"}))
      << "punctuation stays off the words";
  EXPECT_EQ(timesOf(words), times({0.15, 0.6, 1.05, 1.5, 1.95, 2.4}));
}

TEST(WordTimes, KeepTheirOrderAndFillTheWordsTheEngineSkipped) {
  const std::string text = "Ayam & telur, satu-satunya é ekor";
  const std::string ssml = assetgen::storytellerSsml(text);
  ASSERT_NE(ssml.find("&amp;"), std::string::npos);
  const size_t ekor = positionOf(ssml, "ekor") - 1;  // "é" is one character, two bytes
  const std::vector<WordEvent> events = {
      {positionOf(ssml, "Ayam"), 0},
      {positionOf(ssml, "&amp;") + 3, 400},  // inside the entity: the "&" it stands for
      {positionOf(ssml, "telur"), 300},      // earlier than the word before: kept in order
      // "satu-satunya" and "é" without an event of their own
      {ekor, 1600},
      {positionOf(ssml, "<speak>"), 50},  // in a tag: not a word
  };
  const auto words = assetgen::timeWords(text, ssml, events, SoundCut{0, 1, kRate, 3});
  EXPECT_EQ(wordsOf(text, words),
            (std::vector<std::string>{"Ayam", "&", "telur", "satu-satunya", "é", "ekor"}));
  EXPECT_EQ(timesOf(words), times({0, 0.4, 0.4, 0.8, 1.2, 1.6}));
}

TEST(WordTimes, TrailingWordsWithoutEventsLieBeforeTheEnd) {
  const std::string text = "satu dua tiga";
  const std::string ssml = "<speak>" + text + "</speak>";
  const auto words =
      assetgen::timeWords(text, ssml, {{positionOf(ssml, "satu"), 0}}, SoundCut{0, 1, kRate, 3});
  EXPECT_EQ(timesOf(words), times({0, 1, 2}));
}

TEST(WordTimes, MarkupThatDoesNotHoldTheLineIsAnError) {
  EXPECT_THROW(assetgen::timeWords("satu dua", "<speak>satu tiga</speak>", {}, {0, 1, kRate, 1}),
               std::runtime_error);
  EXPECT_THROW(assetgen::timeWords("satu", "<speak>satu</speak", {}, {0, 1, kRate, 1}),
               std::runtime_error);
}

TEST(WordTimes, AreKeptBesideTheSound) {
  EXPECT_EQ(assetgen::wordTimesPath("voice_en/3_2.ogg"), "voice_en/3_2.words.json");
  const auto json = assetgen::wordTimesJson("Raja marah.", {{0, 4, 0.0}, {5, 10, 0.4567}}, 1.23449);
  EXPECT_EQ(
      json.dump(),
      R"({"end":1.234,"text":"Raja marah.","words":[{"at":0.0,"from":0,"to":4},{"at":0.457,"from":5,"to":10}]})");
}

}  // namespace
