/*
 * Fetches the story's words from the asset pack in the current language. Each call reads its file
 * again and keeps nothing, so a change of language shows at the next call.
 */
#include "scenes/story/text/story_text.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "app/global_var.h"
#include "app/story_language.h"
#include "engine/base/log.h"
#include "engine/io/files.h"

namespace story {
namespace {

// In the asset pack, in the story's language: {"1": {"1": "line", ... "4": "line"}, ... "12":
// {...}}; "content/narration_en.json" in English.
constexpr const char* kNarrationFile = "content/narration.json";
// Two lines of text; "content/moral_en.txt" in English.
constexpr const char* kMoralFile = "content/moral.txt";

std::string trimmed(std::string text) {
  // Removes line ends and spaces at the end of the file only; the break between the two lines of
  // the moral stays.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

}  // namespace

std::array<std::string, 4> narrationLines(int page) {
  std::array<std::string, 4> lines;
  const std::string file = inLanguage(kNarrationFile, GlobalVar::language);
  std::optional<std::string> bytes = engine::files::readAll(file);
  // With exceptions off, damaged JSON gives a discarded value that is not an object, so it takes
  // the same way out as a file that could not be read.
  nlohmann::json text = bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
  const std::string pageKey = std::to_string(page);
  // contains() has to come before text[pageKey], which would insert a null entry for an unknown
  // page.
  if (!text.is_object() || !text.contains(pageKey) || !text[pageKey].is_object()) {
    engine::log("narration of page %d: no lines in %s", page, file.c_str());
    return lines;
  }
  const nlohmann::json& ofPage = text[pageKey];
  for (size_t i = 0; i < lines.size(); ++i) {
    // The keys count from 1: lines[0] comes from "1" and lines[3] from "4". A line that is absent
    // or not a string stays empty without affecting the others.
    auto line = ofPage.find(std::to_string(i + 1));
    if (line != ofPage.end() && line->is_string()) lines[i] = line->get<std::string>();
  }
  return lines;
}

std::string moral() {
  const std::string file = inLanguage(kMoralFile, GlobalVar::language);
  std::optional<std::string> bytes = engine::files::readAll(file);
  if (!bytes) {
    engine::log("moral: %s is missing", file.c_str());
    return "";
  }
  return trimmed(*bytes);
}

std::string moralHeading() {
  return languageCode(GlobalVar::language) == "en" ? "The Moral" : "Pesan Moral";
}

}  // namespace story
