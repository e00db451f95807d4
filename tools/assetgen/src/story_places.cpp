/*
 * Turns the page layout into places on the manifest's entries: the first function loads and checks
 * the JSON, the second walks each page's parts and writes into the matching entries. It changes
 * the manifest as it goes, so a throw leaves earlier pictures placed. Run it once for a loaded
 * manifest, since a second run would meet its own "at" and throw.
 */
#include "story_places.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

namespace assetgen {

nlohmann::json readStoryPages(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in)
    throw std::runtime_error("cannot read the story pages' layout " + path.string() +
                             " (nolu-story-pages writes it from the page tables)");
  // With exceptions turned off, bad JSON comes back as a discarded value, so it ends in the
  // runtime_error below like any non-object.
  auto pages = nlohmann::json::parse(in, nullptr, false);
  if (pages.is_discarded() || !pages.is_object())
    throw std::runtime_error("the story pages' layout " + path.string() + " is not a JSON object");
  return pages;
}

void placeStoryParts(Manifest& manifest, const nlohmann::json& pages) {
  for (const auto& [number, page] : pages.items()) {
    char folder[32];
    std::snprintf(folder, sizeof folder, "gfx/SceneRead%02d/", std::stoi(number));
    std::set<std::string> placed;
    for (const auto& part : page.at("parts")) {
      const std::string file = folder + part.at("picture").get<std::string>();
      Entry* entry = manifest.find(file);
      if (!entry)
        throw std::runtime_error("page " + number + " shows " + file +
                                 ", which the manifest lacks");
      // This test must come before the next one: a second copy of a picture would otherwise find
      // the "at" written for the first and throw.
      if (entry->make == "backdrop" || !placed.insert(file).second) continue;
      if (entry->data.contains("at") || entry->data.contains("anchor"))
        throw std::runtime_error(file + ": a story part's \"at\" and \"anchor\" come from its " +
                                 "page's table (src/scenes/story/pages/); the manifest does not " +
                                 "give them");
      // The presence of both is compared first, so "sheet" is read only when the part has one.
      const bool cut = entry->data.contains("cells");
      if (cut != part.contains("sheet") || (cut && (entry->data["cells"][0] != part["sheet"][0] ||
                                                    entry->data["cells"][1] != part["sheet"][1])))
        throw std::runtime_error(file + ": the manifest's \"cells\" are not the sheet of the " +
                                 "page's table");
      entry->data["at"] = part.at("pos");
      entry->data["anchor"] = part.at("anchor");
    }
  }
}

}  // namespace assetgen
