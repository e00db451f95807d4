#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Speech from espeak-ng's Indonesian voice, at the sample rate of the pack.
std::vector<float> speakAs(const std::string& text, const std::string& speaker,
                           const std::string& manner);
// The story narrator; the line is sped up until it lasts at most maxSeconds.
std::vector<float> narrate(const std::string& text, double maxSeconds);

// The program whose "speak" command does the speaking: this one unless set.
void setSpeechProgram(const std::string& path);

// The "speak" command: one line as raw 16-bit samples on standard output; 0 on success.
int speakToStdout(const std::string& variant, int pitch, int range, int rate,
                  const std::string& text);

}  // namespace assetgen
