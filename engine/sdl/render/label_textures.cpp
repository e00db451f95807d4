/*
 * Turns label text into white textures and keeps one per label, keyed by the label's address. A
 * lookup reuses the entry while owner, revision and pixel size all match; otherwise the text is
 * rendered again with a font from the shared cache. Entries hold raw textures, so whatever
 * replaces or drops an entry destroys its texture first. The frame number stored at each lookup
 * later tells which entries the current frame used.
 */
#include "engine/sdl/render/label_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/sdl/render/font_cache.h"

namespace engine::sdl {

namespace {

int wrappedAlign(TextHAlign h) {
  switch (h) {
    case TextHAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextHAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextHAlign::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

// The marked run drawn again over its place in the rendered line: underlined, and once more a
// pixel to the right, which makes it bold without moving the letters after it. Only one line of
// text is marked.
void markRun(TTF_Font* font, const Label& label, SDL_Surface* line) {
  const std::string& text = label.string();
  if (label.dimensions().width > 0 || text.find('\n') != std::string::npos) return;
  const std::string before = text.substr(0, label.markBegin());
  const std::string run = text.substr(label.markBegin(), label.markEnd() - label.markBegin());
  // x becomes the pixel width of the text before the mark; it stays 0 when the mark starts the
  // line.
  int x = 0, height = 0;
  if (!before.empty() && TTF_SizeUTF8(font, before.c_str(), &x, &height) != 0) return;
  TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
  SDL_Surface* marked = TTF_RenderUTF8_Blended(font, run.c_str(), SDL_Color{255, 255, 255, 255});
  // The font is shared through the cache, so the style must go back to normal even when rendering
  // failed.
  TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
  if (!marked) return;
  SDL_SetSurfaceBlendMode(marked, SDL_BLENDMODE_BLEND);
  for (int dx : {0, 1}) {
    // Built anew for each pass because SDL_BlitSurface writes the clipped rectangle back into it.
    // With x = 40 the copies land at 40 and 41.
    SDL_Rect at{x + dx, 0, marked->w, marked->h};
    SDL_BlitSurface(marked, nullptr, line, &at);
  }
  SDL_FreeSurface(marked);
}

}  // namespace

LabelTextures::~LabelTextures() {
  for (auto& [key, entry] : entries_) {
    if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
  }
}

const LabelTextures::Rendered& LabelTextures::get(const Label& label, float pixelsPerPoint) {
  // Size 10 at 1.25 pixels per point gives 12.5, rounded to 13; tiny sizes stop at 1.
  int pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize() * pixelsPerPoint)));
  auto it = entries_.find(&label);
  // A new label can reuse a dead one's address, so the key alone proves nothing: the weak owner
  // must still lock to this very label.
  if (it != entries_.end() && it->second.owner.lock().get() == &label &&
      it->second.revision == label.revision() && it->second.pixelSize == pixelSize) {
    it->second.usedInFrame = frame_;
    return it->second.rendered;
  }
  if (it != entries_.end() && it->second.rendered.texture) {
    SDL_DestroyTexture(it->second.rendered.texture);
  }
  // An empty result is stored too, so a missing font is not looked up again until the label or
  // size changes.
  Entry& entry = entries_[&label];
  entry =
      Entry{label.weak_from_this(), label.revision(), pixelSize, render(label, pixelSize), frame_};
  return entry.rendered;
}

LabelTextures::Rendered LabelTextures::render(const Label& label, int pixelSize) {
  ++renders_;
  const std::string& text = label.string();
  if (text.empty() || label.fontSize() <= 0) return {};
  TTF_Font* font = fonts::get(label.fontFile(), pixelSize);
  if (!font) return {};
  // Taken from the rounded size, so rounding does not alter the measured text: 10 / 13 turns a 130
  // pixel surface into 100 points.
  const float pointsPerPixel = label.fontSize() / pixelSize;
  const SDL_Color white{255, 255, 255, 255};
  const float boxWidth = label.dimensions().width;
  SDL_Surface* surface = nullptr;
  if (boxWidth > 0 || text.find('\n') != std::string::npos) {
    TTF_SetFontWrappedAlign(font, wrappedAlign(label.hAlign()));
    // Width 0 breaks lines only at newlines.
    auto wrap = static_cast<Uint32>(std::max(0.0f, std::floor(boxWidth / pointsPerPixel)));
    surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, wrap);
  } else {
    surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  }
  if (!surface) {
    log("text: cannot render \"%s\": %s", text.c_str(), TTF_GetError());
    return {};
  }
  if (label.hasMark() && surface->h > 0) markRun(font, label, surface);
  Rendered out;
  out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  out.size = Size(surface->w * pointsPerPixel, surface->h * pointsPerPixel);
  SDL_FreeSurface(surface);
  return out;
}

template <typename Drop>
void LabelTextures::dropWhere(Drop drop) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (drop(it->second)) {
      if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
      // Erasing invalidates the iterator, so the loop goes on from the one returned.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void LabelTextures::purge() {
  dropWhere([](const Entry& e) { return e.owner.expired(); });
}

void LabelTextures::keepOnlyUsedThisFrame() {
  dropWhere([this](const Entry& e) { return e.usedInFrame != frame_; });
}

}  // namespace engine::sdl
