// When each word of a narration line is spoken, as the asset pack keeps it beside the line's
// voice ("voice_id/1_1.words.json" beside "voice_id/1_1.ogg"):
//   {"text": the line, "end": seconds, "words": [{"from": byte, "to": byte, "at": seconds}, ...]}
// with each word's bytes [from, to) in the line's text and the times counted from the start of
// the voice.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace story {

struct TimedWord {
  size_t from = 0;
  size_t to = 0;
  float at = 0;
};

struct LineWords {
  std::vector<TimedWord> words;
  float end = 0;  // when the last word is over
};

// The word times of the voice (a sound name such as "voice_id/1_1") for the line's text; none,
// with a log line, when they are missing, damaged, out of order or made for another text.
std::optional<LineWords> lineWords(const std::string& voice, const std::string& text);

}  // namespace story
