// When each word of a narration line is spoken, from the word events the speech engine reports as
// it synthesises, kept in the pack beside the line's sound so that a page can mark the word being
// read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace assetgen {

// A word as the speech engine reports it: where it begins in the marked-up text it was given
// (in characters, from 1, as the engine counts), and the sample of the raw synthesis where it is
// spoken.
struct WordEvent {
  size_t textPosition;
  size_t sample;
};

// A word of a line: its bytes [from, to) in the plain text, without the punctuation around it,
// and when it starts, in seconds of the finished sound.
struct TimedWord {
  size_t from;
  size_t to;
  double at;
};

// How the finished sound was cut from the raw synthesis: the raw sample it starts at, how much
// it was stretched afterwards, the sample rate, and its length in seconds.
struct SoundCut {
  size_t firstSample;
  double stretch;
  int sampleRate;
  double seconds;
};

// The words of text, timed from the events of its synthesis from ssml (text with tags and
// entities added, as the narrator's markup makes it). A word without an event of its own gets a
// time between its neighbours' (or the end of the sound); times never go back. Throws when ssml
// does not hold text.
std::vector<TimedWord> timeWords(const std::string& text, const std::string& ssml,
                                 const std::vector<WordEvent>& events, const SoundCut& cut);

// Where the word times of a narration sound are kept: beside it, "voice_id/1_1.ogg" having
// "voice_id/1_1.words.json".
std::filesystem::path wordTimesPath(const std::filesystem::path& sound);

// The pack's form: {"text": the line, "end": seconds, "words": [{"from", "to", "at"}, ...]}, with
// end the length of the sound.
nlohmann::json wordTimesJson(const std::string& text, const std::vector<TimedWord>& words,
                             double seconds);

}  // namespace assetgen
