// The language of the story's words and voices, GlobalVar::language, as the pack names its
// folders and files: "sfx/voices_id", "voice_en/1_1", "content/narration_en.json".
#pragma once

#include <string>

// "id" for 0 (Indonesian), "en" for 1 (English); any other value is taken as Indonesian.
std::string languageCode(int language);

// A pack file of the story's words in a language: the Indonesian file itself, or the same name
// with "_en" before its extension.
std::string inLanguage(const std::string& file, int language);
