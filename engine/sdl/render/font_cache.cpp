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

// The bytes of each font file opened: SDL_ttf reads from them for as long as the font is open.
std::map<std::string, std::string>& fontBytes() {
  static auto* bytes = new std::map<std::string, std::string>;
  return *bytes;
}

// A font read through the file utilities, so that a font inside a zip opens too.
TTF_Font* openFont(const std::string& path, int pixelSize) {
  auto it = fontBytes().find(path);
  if (it == fontBytes().end()) {
    auto bytes = files::readAll(path);
    if (!bytes) return nullptr;
    it = fontBytes().emplace(path, std::move(*bytes)).first;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
  return stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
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
  TTF_Font* font = path.empty() ? nullptr : openFont(path, pixelSize);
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
  fontBytes().clear();
}

}  // namespace engine::sdl::fonts
