/*
 * Compares the word times packed beside a narration sound with the sound's length and with the
 * story line of the same language, page and line. checkWordTimes reads the times, and wordFault
 * applies its tests in order and stops at the first that fails, so one call adds at most one
 * message to the list. Files are found through the engine's file functions, and a missing or
 * malformed one is passed on as a JSON state, not an exception.
 */
#include "word_check.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/io/files.h"
#include "word_times.h"

namespace assetgen {

namespace {

// The encoder's frames may make a sound a little longer or shorter than its samples.
constexpr double kLengthSlack = 0.002;

// A file of the pack read as JSON: null when it is missing, discarded when it is not JSON.
nlohmann::json readPacked(const std::string& file) {
  const std::string fullPath = engine::files::fullPathFor(file);
  const auto bytes = fullPath.empty() ? std::nullopt : engine::files::readAll(fullPath);
  return bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
}

// The story's text of the entry's page and line in the pack, or "" when there is none.
std::string storyLine(const Entry& narration) {
  const auto& d = narration.data;
  const nlohmann::json text = readPacked(storyTextFile(d.value("language", "id")));
  const std::string page = std::to_string(d.value("page", 0));
  const std::string line = std::to_string(d.value("line", 0));
  if (!text.is_object() || !text.contains(page) || !text[page].is_object()) return "";
  const auto found = text[page].find(line);
  return found != text[page].end() && found->is_string() ? found->get<std::string>() : "";
}

// Returns "" when the times pass. The shape is tested before a value is taken out, because
// converting JSON of another type throws.
std::string wordFault(const nlohmann::json& times, double seconds, const std::string& line) {
  if (!times.is_object() || !times.contains("words") || !times["words"].is_array() ||
      !times.contains("end") || !times["end"].is_number() || !times.contains("text") ||
      !times["text"].is_string())
    return "not word times";
  const std::string text = times["text"];
  if (line.empty()) return "no story line to compare with";
  if (text != line) return "times the text \"" + text + "\", not the story's \"" + line + "\"";
  const double end = times["end"];
  // Only an end past the sound is a fault here: for a sound of 3 seconds 3.001 passes and 3.003
  // does not.
  if (end > seconds + kLengthSlack) return "ends after the sound";
  if (times["words"].empty()) return "no words";
  size_t lastTo = 0;
  double lastAt = 0;
  for (const auto& w : times["words"]) {
    if (!w.is_object() || !w.value("from", nlohmann::json()).is_number_unsigned() ||
        !w.value("to", nlohmann::json()).is_number_unsigned() ||
        !w.value("at", nlohmann::json()).is_number())
      return "a word without from, to and at";
    const size_t from = w["from"], to = w["to"];
    const double at = w["at"];
    // Offsets are bytes of the text, with to exclusive. In "Hello you" (9 bytes) the words 0 to 5
    // and 6 to 9 pass; a second word from 4 would overlap the first, and a to of 10 would run past
    // the text.
    if (from < lastTo || to <= from || to > text.size()) return "a word out of the text or order";
    // Equal times pass. As lastAt starts at 0, a negative first time is refused too.
    if (at < lastAt) return "times that go back";
    if (at >= end) return "a word at or after the end";
    lastTo = to;
    lastAt = at;
  }
  return "";
}

}  // namespace

std::string storyTextFile(const std::string& language) {
  // Indonesian, "id", is the language whose file has no suffix.
  return language == "id" ? "content/narration.json" : "content/narration_" + language + ".json";
}

void checkWordTimes(const Entry& narration, double seconds, std::vector<std::string>& faults) {
  const std::string file = wordTimesPath(narration.file).string();
  const nlohmann::json times = readPacked(file);
  if (times.is_null() || times.is_discarded()) {
    faults.push_back(file + ": missing or not JSON");
    return;
  }
  const std::string fault = wordFault(times, seconds, storyLine(narration));
  if (!fault.empty()) faults.push_back(file + ": " + fault);
}

}  // namespace assetgen
