/*
 * Turns JSON text into a list of entries that can be looked up by file name. load() reads the text
 * from disk and hands it to parse(), which checks each item, sorts it into a kind by its file
 * ending and appends it in list order. A bad item throws, so a caller gets the complete manifest
 * or none.
 */
#include "manifest.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace assetgen {

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
  // The length test must come first: for a text shorter than the tail the subtraction would wrap
  // round.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Matching is case sensitive, and an ending not listed here falls through to Text.
Entry::Kind kindOf(const std::string& file) {
  if (endsWith(file, ".png") || endsWith(file, ".jpg")) return Entry::Kind::Picture;
  if (endsWith(file, ".ogg")) return Entry::Kind::Sound;
  if (endsWith(file, ".ttf") || endsWith(file, ".TTF")) return Entry::Kind::Font;
  return Entry::Kind::Text;
}

}  // namespace

bool Entry::isJpeg() const { return endsWith(file, ".jpg"); }

Manifest Manifest::load(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the manifest " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str());
}

Manifest Manifest::parse(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, so it ends in the same
  // error as a root without the list.
  const auto root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.contains("files") || !root["files"].is_array())
    throw std::runtime_error("the manifest is not a JSON object with a \"files\" list");
  Manifest manifest;
  for (const auto& item : root["files"]) {
    Entry entry;
    entry.file = item.value("file", "");
    entry.make = item.value("make", "");
    if (entry.file.empty() || entry.make.empty())
      throw std::runtime_error("a manifest entry lacks \"file\" or \"make\": " + item.dump());
    entry.kind = kindOf(entry.file);
    if (entry.kind == Entry::Kind::Picture) {
      const auto& size = item.at("size");
      entry.width = size.at(0).get<int>();
      entry.height = size.at(1).get<int>();
      if (entry.width <= 0 || entry.height <= 0)
        throw std::runtime_error("a picture needs a positive size: " + entry.file);
    }
    // The whole item is kept, so keys not read here stay reachable through data.
    entry.data = item;
    manifest.entries_.push_back(std::move(entry));
  }
  return manifest;
}

const Entry* Manifest::find(const std::string& file) const {
  // With duplicate names the first entry wins.
  for (const auto& entry : entries_)
    if (entry.file == file) return &entry;
  return nullptr;
}

Entry* Manifest::find(const std::string& file) {
  return const_cast<Entry*>(std::as_const(*this).find(file));
}

}  // namespace assetgen
