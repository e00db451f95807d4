#pragma once

#include <string>
#include <vector>

#include "word_times.h"

namespace assetgen {

// How a speaker sounds: espeak-ng's voice of a language with one of its variants, its pitch and
// pitch range (0-99) and rate (words a minute), and a stretch applied afterwards (above 1 deeper
// and slower, below 1 higher and quicker: formants move with the pitch, as with a bigger or
// smaller speaker).
struct VoiceSettings {
  std::string language;
  std::string variant;
  int pitch;
  int range;
  int rate;
  double stretch = 1.0;
  double warmth = 0;  // 0..1: the top of the voice softened
};

// One thing to say, marked up as SSML (breaks, prosody), in a voice.
struct Utterance {
  std::string ssml;
  VoiceSettings voice;
};

// The samples of an utterance at the pack's rate, leading and trailing silence trimmed.
std::vector<float> speak(const Utterance& utterance);

// A character's line in the manner given ("say", "whisper", "laugh", "crow", "cheer", "chirp").
// Animals that the speech engine cannot give are synthesized instead.
// language: espeak-ng's language the speaker speaks it in.
std::vector<float> speakAs(const std::string& text, const std::string& speaker,
                           const std::string& manner, const std::string& language = "id");
// A narration line and when each of its words is spoken.
struct Narration {
  std::vector<float> samples;
  std::vector<TimedWord> words;
};
// The story narrator, in the language's folder voice; the line is sped up until it lasts at most
// maxSeconds.
Narration narrate(const std::string& text, double maxSeconds, const std::string& language = "id");

// The narrator's markup of a story line: pauses at commas and between sentences, and the end of
// each sentence let down in pitch, as a storyteller reads. Plain text goes in (no markup).
std::string storytellerSsml(const std::string& text);

// The program whose "speak" command does the speaking: this one unless set.
void setSpeechProgram(const std::string& path);

// The "speak" command: one SSML utterance as raw 16-bit samples on standard output, and, with a
// descriptor, a line "position sample" for each word the engine reports on it; 0 on success.
int speakToStdout(const std::string& language, const std::string& variant, int pitch, int range,
                  int rate, const std::string& ssml, int wordsFd = -1);

}  // namespace assetgen
