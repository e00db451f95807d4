#include "scenes/story/text/story_text.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace story {
namespace {

constexpr const char* kStoryFile = "story/story_text.json";

// The file once read; null (logged once) when it is missing or not JSON.
const nlohmann::json& storyText() {
  static const nlohmann::json text = [] {
    std::optional<std::string> bytes = engine::files::readAll(kStoryFile);
    nlohmann::json parsed = bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nullptr;
    if (parsed.is_discarded() || !parsed.is_object()) {
      engine::log("story text %s is missing or unreadable: the pages show no words", kStoryFile);
      return nlohmann::json(nullptr);
    }
    return parsed;
  }();
  return text;
}

std::string lineAt(const nlohmann::json& lines, size_t index) {
  if (!lines.is_array() || index >= lines.size() || !lines[index].is_string()) return "";
  return lines[index].get<std::string>();
}

}  // namespace

std::array<std::string, 4> narrationLines(int page) {
  const nlohmann::json& text = storyText();
  std::array<std::string, 4> lines;
  if (text.is_null()) return lines;
  const nlohmann::json& pages = text.value("pages", nlohmann::json::array());
  nlohmann::json ofPage = page >= 1 && static_cast<size_t>(page) <= pages.size()
                              ? pages[static_cast<size_t>(page) - 1]
                              : nlohmann::json();
  for (size_t i = 0; i < lines.size(); ++i) lines[i] = lineAt(ofPage, i);
  return lines;
}

std::string moral() {
  const nlohmann::json& text = storyText();
  if (text.is_null()) return "";
  const nlohmann::json& lines = text.value("moral", nlohmann::json::array());
  return lineAt(lines, 0) + "\n" + lineAt(lines, 1);
}

}  // namespace story
