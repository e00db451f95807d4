// nolu-story-pages FILE: writes the story pages' layout, read from the page tables, as JSON for
// the asset generator. The file is rewritten only when its text changes, so that the asset pack
// is made again only when a page's layout does.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "scenes/story/page/page_parts.h"
#include "scenes/story/pages/page_layouts.h"

namespace {

// The shortest decimal that reads back as the same float: 0.1f is written 0.1, as a person
// would write the anchor, and not 0.10000000149011612.
double decimal(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::stod(std::string(text, end));
}

nlohmann::json point(engine::Vec2 p) { return {decimal(p.x), decimal(p.y)}; }

nlohmann::json partJson(const story::Part& part, int copy) {
  const story::AtCreation& at = part.atCreation;
  nlohmann::json out = {{"picture", story::pictureOf(part.name)},
                        {"copy", copy},
                        {"pos", point(part.position)},
                        {"anchor", point(part.anchor)}};
  if (at.rotation != 0) out["rotation"] = decimal(at.rotation);
  if (at.opacity != 255) out["opacity"] = at.opacity;
  if (at.mirrored) out["flipX"] = true;
  if (at.sheet) out["sheet"] = {decimal(at.sheet->cellWidth), decimal(at.sheet->cellHeight)};
  return out;
}

// A picture used once has copy 0; the copies of a picture used several times count from 1.
int copyOf(const std::string& partName) {
  const size_t open = partName.find(" (");
  return open == std::string::npos ? 0 : std::stoi(partName.substr(open + 2));
}

nlohmann::json layoutJson() {
  nlohmann::json pages = nlohmann::json::object();
  for (const story::PageLayout& layout : story::pageLayouts()) {
    nlohmann::json page = {{"parts", nlohmann::json::array()},
                           {"characters", nlohmann::json::array()},
                           {"delays", nlohmann::json::array()}};
    for (const story::Part& part : layout.parts)
      page["parts"].push_back(partJson(part, copyOf(part.name)));
    for (const story::CharacterArea& c : layout.characters) {
      const engine::Rect& r = c.hit;
      page["characters"].push_back({{"name", c.name},
                                    {"hit",
                                     {decimal(r.origin.x), decimal(r.origin.y),
                                      decimal(r.size.width), decimal(r.size.height)}}});
    }
    for (float delay : layout.page.voiceDelays) page["delays"].push_back(decimal(delay));
    pages[std::to_string(layout.page.number)] = page;
  }
  return pages;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nolu-story-pages FILE\n");
    return 2;
  }
  const std::string text = layoutJson().dump(1) + "\n";
  const std::filesystem::path path = argv[1];
  std::stringstream old;
  old << std::ifstream(path).rdbuf();
  if (old.str() == text) return 0;
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "nolu-story-pages: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
