#include "engine/sdl/render/font_cache.h"

#include <map>
#include <set>
#include <utility>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace engine::sdl::fonts {

namespace {

// Never destroyed: fonts stay open until closeAll, even while statics are torn down.
std::map<std::pair<std::string, int>, TTF_Font*>& openFonts() {
  static auto* fonts = new std::map<std::pair<std::string, int>, TTF_Font*>;
  return *fonts;
}

// Report a bad font once, not on every frame that wants it.
bool firstFailure(const std::string& fontFile) {
  static std::set<std::string> reported;
  return reported.insert(fontFile).second;
}

}  // namespace

TTF_Font* get(const std::string& fontFile, int pixelSize) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (firstFailure("")) log("text: SDL_ttf does not start: %s", TTF_GetError());
    return nullptr;
  }
  std::string path = files::fullPathFor(fontFile);
  auto key = std::make_pair(path.empty() ? fontFile : path, pixelSize);
  auto& open = openFonts();
  if (auto it = open.find(key); it != open.end()) return it->second;
  TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
  if (!font && firstFailure(fontFile)) {
    log("text: cannot open font %s: %s", fontFile.c_str(),
        path.empty() ? "not found" : TTF_GetError());
  }
  open[key] = font;
  return font;
}

void closeAll() {
  for (auto& [key, font] : openFonts()) {
    if (font) TTF_CloseFont(font);
  }
  openFonts().clear();
}

}  // namespace engine::sdl::fonts
