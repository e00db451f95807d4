/*
 * Loads the word times kept beside a voice file and checks them against the line they are meant
 * for. It is all or nothing: one bad word rejects the whole line, so a caller can use the byte
 * ranges without checking them again.
 */
#include "scenes/story/text/word_times.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace story {
namespace {

constexpr const char* kSuffix = ".words.json";

// The words of the file, when they lie in order inside the text and their times never go back
// nor pass the end.
std::optional<LineWords> read(const nlohmann::json& times, const std::string& text) {
  // The text must match exactly, since the byte positions hold for that very text. An absent
  // "text" reads as null, which equals no string.
  if (!times.is_object() || times.value("text", nlohmann::json()) != text) return std::nullopt;
  const nlohmann::json end = times.value("end", nlohmann::json());
  const nlohmann::json words = times.value("words", nlohmann::json());
  if (!end.is_number() || !words.is_array()) return std::nullopt;
  LineWords out;
  out.end = end.get<float>();
  for (const nlohmann::json& w : words) {
    if (!w.is_object()) return std::nullopt;
    const nlohmann::json from = w.value("from", nlohmann::json()),
                         to = w.value("to", nlohmann::json());
    const nlohmann::json at = w.value("at", nlohmann::json());
    // Tested before the conversion, so that negative or fractional positions are refused instead
    // of being turned into some size_t.
    if (!from.is_number_unsigned() || !to.is_number_unsigned() || !at.is_number())
      return std::nullopt;
    TimedWord word{from.get<size_t>(), to.get<size_t>(), at.get<float>()};
    // The first word is compared with zeros, so its time cannot be negative.
    const TimedWord previous = out.words.empty() ? TimedWord{} : out.words.back();
    // After a word [0, 4) at 0.5 s, [5, 9) at 0.9 s fits; a start at 3 or a time of 0.4 s does
    // not. Words may touch and share a time, and the last may end exactly at text.size().
    if (word.from < previous.to || word.to <= word.from || word.to > text.size() ||
        word.at < previous.at || word.at > out.end)
      return std::nullopt;
    out.words.push_back(word);
  }
  return out;
}

}  // namespace

std::optional<LineWords> lineWords(const std::string& voice, const std::string& text) {
  const std::string file = voice + kSuffix;
  std::optional<std::string> bytes = engine::files::readAll(file);
  if (!bytes) {
    engine::log("word times: %s is missing", file.c_str());
    return std::nullopt;
  }
  std::optional<LineWords> words = read(nlohmann::json::parse(*bytes, nullptr, false), text);
  if (!words) engine::log("word times: %s does not fit its line", file.c_str());
  return words;
}

}  // namespace story
