// The check of a narration line's word times against the line's sound and the story's text.
#pragma once

#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {

// The pack's story text of a language: "content/narration.json", "content/narration_en.json".
std::string storyTextFile(const std::string& language);

// Faults of the word times beside the narration entry's sound (of `seconds`), read from the pack
// as the engine's files see it: missing or unreadable, another text than the story's line, words
// out of the text or out of order, times that go back or do not end within the sound.
void checkWordTimes(const Entry& narration, double seconds, std::vector<std::string>& faults);

}  // namespace assetgen
