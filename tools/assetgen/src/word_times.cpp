/*
 * Turns the speech engine's word events into start times for the words of a line, and writes them
 * as JSON. Two units meet here: events count characters of the markup, while words are byte ranges
 * of the plain text, and plainBytesOf builds the table between them. timeWords looks each event up
 * in that table, gives its time to the word found, fills in the words left without a time, and
 * trims punctuation last.
 */
#include "word_times.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// The first byte of a UTF-8 character (not a continuation byte).
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
// Punctuation kept off a word's mark; a hyphen or an apostrophe inside a word stays.
bool isPunctuation(char c) { return std::strchr(".,!?;:\"()'-", c) != nullptr && c != '\0'; }

struct Entity {
  const char* name;
  char plain;
};
constexpr Entity kEntities[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};

// For each character of ssml (from 1), the byte of text it stands for; kNone for a tag's.
std::vector<size_t> plainBytesOf(const std::string& text, const std::string& ssml) {
  std::vector<size_t> map(1, kNone);  // characters count from 1
  // The next byte of text to match. For the text "a & b" and the markup "<s>a &amp; b</s>",
  // characters 1 to 3 give kNone, 4 gives byte 0, the space at 5 and the entity at 6 to 10 give
  // byte 2, and 11 and 12 give byte 4.
  size_t p = 0;
  auto mapCharacters = [&](size_t from, size_t to, size_t plainByte) {
    // Continuation bytes add no entry, so a letter of two bytes still counts as one character, as
    // in the events.
    for (size_t i = from; i < to; ++i)
      if (startsCharacter(ssml[i])) map.push_back(plainByte);
  };
  for (size_t i = 0; i < ssml.size();) {
    if (ssml[i] == '<') {
      const size_t close = ssml.find('>', i);
      if (close == std::string::npos) throw std::runtime_error("unclosed tag in " + ssml);
      mapCharacters(i, close + 1, kNone);
      i = close + 1;
      continue;
    }
    // Runs of white space may differ in length between markup and text. A space maps to the next
    // byte that is not a space, so an event on it goes to the word that follows.
    if (isSpace(ssml[i])) {
      while (p < text.size() && isSpace(text[p])) ++p;
      mapCharacters(i, i + 1, p);
      ++i;
      continue;
    }
    while (p < text.size() && isSpace(text[p])) ++p;
    char plain = ssml[i];
    size_t width = 1;
    if (ssml[i] == '&') {
      for (const Entity& e : kEntities)
        if (ssml.compare(i, std::strlen(e.name), e.name) == 0) {
          plain = e.plain;
          width = std::strlen(e.name);
        }
    }
    if (p >= text.size() || text[p] != plain)
      throw std::runtime_error("the markup does not hold the line \"" + text + "\": " + ssml);
    mapCharacters(i, i + width, p);
    i += width;
    ++p;
  }
  return map;
}

struct Word {
  size_t from, to;  // the whole word, punctuation included
};

std::vector<Word> wordsOf(const std::string& text) {
  std::vector<Word> words;
  for (size_t i = 0; i < text.size();) {
    if (isSpace(text[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && !isSpace(text[end])) ++end;
    words.push_back({i, end});
    i = end;
  }
  return words;
}

}  // namespace

std::vector<TimedWord> timeWords(const std::string& text, const std::string& ssml,
                                 const std::vector<WordEvent>& events, const SoundCut& cut) {
  const std::vector<size_t> plainByte = plainBytesOf(text, ssml);
  const std::vector<Word> words = wordsOf(text);
  // -1 marks a word that has no time yet.
  std::vector<double> at(words.size(), -1);
  for (const WordEvent& e : events) {
    // Position 0 is skipped as well, since the table's first entry is kNone.
    if (e.textPosition >= plainByte.size() || plainByte[e.textPosition] == kNone) continue;
    const size_t byte = plainByte[e.textPosition];
    // The word that holds the byte, or the next one when the byte is a space before it.
    auto word =
        std::find_if(words.begin(), words.end(), [&](const Word& w) { return byte < w.to; });
    if (word == words.end()) continue;
    // An event before the cut counts as 0; the test comes first because the unsigned subtraction
    // would wrap round. With firstSample 2000, stretch 1.1 and a rate of 22000, sample 24000
    // becomes 1.1 seconds.
    const double raw = e.sample > cut.firstSample ? double(e.sample - cut.firstSample) : 0.0;
    const double seconds = std::min(raw * cut.stretch / cut.sampleRate, cut.seconds);
    double& t = at[static_cast<size_t>(word - words.begin())];
    // When several events fall in one word, the earliest gives its time.
    t = t < 0 ? seconds : std::min(t, seconds);
  }
  // Times never go back; words without one are spread evenly between their neighbours.
  double last = 0;
  for (size_t i = 0; i < at.size();) {
    if (at[i] >= 0) {
      last = at[i] = std::max(at[i], last);
      ++i;
      continue;
    }
    size_t next = i;
    while (next < at.size() && at[next] < 0) ++next;
    const double after = next < at.size() ? std::max(at[next], last) : std::max(cut.seconds, last);
    // For times 1.0, none, none, 2.5 the step is 1.5 / 3 = 0.5, which gives 1.5 and 2.0. Words
    // missing at the end of the line are spread towards the end of the sound in the same way.
    const double step = (after - last) / double(next - i + 1);
    for (size_t j = i; j < next; ++j) at[j] = last + step * double(j - i + 1);
    last = at[next - 1];
    i = next;
  }
  std::vector<TimedWord> out;
  for (size_t i = 0; i < words.size(); ++i) {
    size_t from = words[i].from, to = words[i].to;
    while (from < to && isPunctuation(text[from])) ++from;
    while (to > from && isPunctuation(text[to - 1])) --to;
    // A word of nothing but punctuation, such as a lone dash, gets no mark, though it took its
    // share of the time above.
    if (from == to) continue;
    out.push_back({from, to, at[i]});
  }
  return out;
}

std::filesystem::path wordTimesPath(const std::filesystem::path& sound) {
  std::filesystem::path words = sound;
  return words.replace_extension(".words.json");
}

nlohmann::json wordTimesJson(const std::string& text, const std::vector<TimedWord>& words,
                             double seconds) {
  // Times are rounded to whole milliseconds, so 1.23456 is written as 1.235.
  nlohmann::json list = nlohmann::json::array();
  for (const TimedWord& w : words)
    list.push_back({{"from", w.from}, {"to", w.to}, {"at", std::round(w.at * 1000) / 1000}});
  return {{"text", text}, {"end", std::round(seconds * 1000) / 1000}, {"words", list}};
}

}  // namespace assetgen
