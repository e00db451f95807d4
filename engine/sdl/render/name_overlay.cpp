/*
 * Outlines nodes and captions them straight on the SDL renderer, taking their boxes in design
 * units from onScreen and mapping them to pixels. Captions come from a cache of text textures,
 * filled when a name is first met. The cache holds one pixel size at a time, so a change in the
 * view's scale can empty it. The renderer must outlive the overlay, whose destructor still
 * destroys textures that belong to it.
 */
#include "engine/sdl/render/name_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/nodes/on_screen.h"
#include "engine/scene/director.h"
#include "engine/sdl/render/design_mapping.h"
#include "engine/sdl/render/font_cache.h"

namespace engine::sdl {

namespace {

constexpr const char* kFont = "fonts/Arial.ttf";
constexpr float kNamePoints = 13;
constexpr SDL_Color kAreaColour{255, 0, 255, 255};
constexpr SDL_Color kNodeColour{255, 220, 0, 255};

// The comparisons are inclusive: a box exactly equal to the area counts as covering it.
bool coversAll(const Rect& box, const Rect& area) {
  return box.minX() <= area.minX() && box.minY() <= area.minY() && box.maxX() >= area.maxX() &&
         box.maxY() >= area.maxY();
}

// A hit area is an empty node: it draws nothing of its own.
bool isHitArea(const Node& node) { return std::strcmp(node.typeName(), "Node") == 0; }

// Sizes are raised to at least 1, so a box thinner than a pixel still shows.
SDL_Rect pixels(const Affine& toPixels, const Rect& r) {
  const Rect p = toPixels.applyToRect(r);
  return {static_cast<int>(std::lround(p.minX())), static_cast<int>(std::lround(p.minY())),
          std::max(1, static_cast<int>(std::lround(p.size.width))),
          std::max(1, static_cast<int>(std::lround(p.size.height)))};
}

}  // namespace

NameOverlay::~NameOverlay() {
  for (auto& [text, n] : names_) SDL_DestroyTexture(n.texture);
}

// The reference stays good until a call with another pixelSize, which destroys every texture;
// adding names to the map moves nothing.
const NameOverlay::Name& NameOverlay::name(const std::string& text, int pixelSize) {
  if (pixelSize != pixelSize_) {
    for (auto& [t, n] : names_) SDL_DestroyTexture(n.texture);
    names_.clear();
    pixelSize_ = pixelSize;
  }
  // The entry is made before rendering, so a name that fails to render keeps a null texture and is
  // not tried again at this size.
  auto [it, added] = names_.try_emplace(text);
  if (!added) return it->second;
  TTF_Font* font = fonts::get(kFont, pixelSize);
  SDL_Surface* surface =
      font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  if (surface) {
    it->second = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
  }
  return it->second;
}

void NameOverlay::draw(const View& view) {
  const Scene* scene = Director::instance().runningScene();
  if (!scene) return;
  const Rect area = visibleDesignRect(view);
  const Affine toPixels = designToPixels(view);
  // At scale 2 the text is 26 pixels; at 0.5, 6.5 rounds to 7 and is raised to 9.
  const int pixelSize = std::max(9, static_cast<int>(std::lround(kNamePoints * view.scale())));
  const SDL_Rect clip = visibleRectInPixels(view);
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const OnScreen& n : onScreen(*scene, area)) {
    if (n.node->name().empty() || !n.visible || coversAll(n.box, area)) continue;
    const SDL_Color c = isHitArea(*n.node) ? kAreaColour : kNodeColour;
    const SDL_Rect box = pixels(toPixels, n.box);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawRect(renderer_, &box);
    const Name& label = name(n.node->name(), pixelSize);
    if (!label.texture) continue;
    const SDL_Rect at{box.x + 1, box.y + 1, label.w + 4, label.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 170);
    SDL_RenderFillRect(renderer_, &at);
    // The tint is set before every copy because a hit area and a picture with the same name share
    // one white texture.
    SDL_SetTextureColorMod(label.texture, c.r, c.g, c.b);
    const SDL_Rect text{at.x + 2, at.y, label.w, label.h};
    SDL_RenderCopy(renderer_, label.texture, nullptr, &text);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine::sdl
