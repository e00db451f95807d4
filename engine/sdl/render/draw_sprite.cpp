#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/render/node_kinds.h"
#include "engine/sdl/render/quad.h"

namespace engine::sdl {

namespace {

// Texture coordinates of the local rectangle `part` of a sprite's content (y up), for a sprite
// that shows `textureRect` of its texture (texture pixels, top-left origin).
UvRect uvOf(const Sprite& sprite, int tw, int th, const Rect& part) {
  const Rect rect = sprite.textureRect();
  const Size content = sprite.contentSize();
  // Fractions of the content across (from the left) and down (from the top).
  float left = part.minX() / content.width, right = part.maxX() / content.width;
  float top = 1 - part.maxY() / content.height, bottom = 1 - part.minY() / content.height;
  // Mirroring shows each edge the picture from the opposite side.
  if (sprite.flippedX()) {
    left = 1 - left;
    right = 1 - right;
  }
  if (sprite.flippedY()) {
    top = 1 - top;
    bottom = 1 - bottom;
  }
  auto u = [&](float f) { return (rect.origin.x + f * rect.size.width) / std::max(tw, 1); };
  auto v = [&](float f) { return (rect.origin.y + f * rect.size.height) / std::max(th, 1); };
  return UvRect{u(left), v(top), u(right), v(bottom)};
}

// An upright picture shown one texel a pixel is moved to whole pixels: no one can see a shift of
// less than a pixel, and it is then copied texel for texel instead of filtered.
void snapToPixels(SDL_Vertex quad[4], const Affine& toPixels, const Rect& part, const UvRect& uv,
                  int tw, int th) {
  if (toPixels.b != 0 || toPixels.c != 0) return;
  const float width = std::fabs(toPixels.a * part.size.width);
  const float height = std::fabs(toPixels.d * part.size.height);
  if (std::fabs(width - std::fabs(uv.right - uv.left) * tw) > 1e-3f ||
      std::fabs(height - std::fabs(uv.bottom - uv.top) * th) > 1e-3f) {
    return;
  }
  const float left = std::min(quad[0].position.x, quad[1].position.x);
  const float top = std::min(quad[0].position.y, quad[3].position.y);
  const float dx = std::round(left) - left, dy = std::round(top) - top;
  for (int i = 0; i < 4; ++i) {
    quad[i].position.x += dx;
    quad[i].position.y += dy;
  }
}

void drawPart(RenderResources& res, const Sprite& sprite, const Rect& part, SDL_Color color,
              const Affine& toPixels) {
  const Texture* picture = sprite.texture().get();
  const Size content = sprite.contentSize();
  if (!picture || part.size.width <= 0 || part.size.height <= 0 || content.width <= 0 ||
      content.height <= 0) {
    return;
  }
  const UvRect uv = uvOf(sprite, picture->width, picture->height, part);
  SDL_Vertex quad[4];
  makeQuad(toPixels, part, uv, color, quad);
  snapToPixels(quad, toPixels, part, uv, picture->width, picture->height);
  if (res.batch.outside(quad)) return;
  // A turned picture goes straight onto the software renderer's canvas (its triangles sample
  // the nearest texel too); upright ones keep the renderer's filtered copy.
  const bool turned = toPixels.b != 0 || toPixels.c != 0;
  if (turned && res.batch.canvas() && !sprite.blendAdditive()) {
    const SDL_Surface* plain = res.textures.plain(sprite.texture());
    if (plain && res.batch.mapOntoCanvas(plain, quad)) return;
  }
  SDL_Texture* texture = res.textures.get(sprite.texture());
  if (!texture) return;
  res.batch.addQuad(texture, sprite.blendAdditive() ? Blend::Additive : Blend::Alpha, quad);
}

uint8_t times(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// A picture that can go straight onto the software renderer's canvas: upright, one texel a pixel,
// neither mirrored nor tinted nor faded, blended as usual. Where it lands then (top-left pixel).
bool blitsAt(const Sprite& sprite, const Affine& toPixels, SDL_Color color, int& x, int& y) {
  constexpr float kExact = 1e-4f;
  const Size content = sprite.contentSize();
  const Rect rect = sprite.textureRect();
  if (toPixels.b != 0 || toPixels.c != 0 || std::fabs(toPixels.a - 1) > kExact ||
      std::fabs(toPixels.d + 1) > kExact || sprite.flippedX() || sprite.flippedY() ||
      sprite.blendAdditive() || color.r != 255 || color.g != 255 || color.b != 255 ||
      color.a != 255 || content.width != rect.size.width || content.height != rect.size.height) {
    return false;
  }
  const Vec2 topLeft = toPixels.apply(Vec2(0, content.height));
  x = static_cast<int>(std::lround(topLeft.x));
  y = static_cast<int>(std::lround(topLeft.y));
  return true;
}

}  // namespace

void drawSprite(RenderResources& res, const Sprite& sprite, const Affine& toPixels) {
  const Size content = sprite.contentSize();
  const SDL_Color color = vertexColor(sprite.displayedColor(), sprite.displayedOpacity());
  int x = 0, y = 0;
  if (res.batch.canvas() && sprite.texture() && blitsAt(sprite, toPixels, color, x, y)) {
    const Rect r = sprite.textureRect();
    const SDL_Rect from{
        static_cast<int>(std::lround(r.origin.x)), static_cast<int>(std::lround(r.origin.y)),
        static_cast<int>(std::lround(r.size.width)), static_cast<int>(std::lround(r.size.height))};
    if (res.batch.outside(SDL_Rect{x, y, from.w, from.h})) return;
    const PictureRuns* runs = nullptr;
    if (SDL_Surface* pixels = res.textures.pixels(sprite.texture(), &runs)) {
      res.batch.blit(pixels, from, x, y, runs);
      return;
    }
  }
  drawPart(res, sprite, Rect(0, 0, content.width, content.height), color, toPixels);
}

void drawProgressBar(RenderResources& res, const ProgressBar& bar, const Affine& toPixels) {
  const Sprite* sprite = bar.sprite();
  if (!sprite) return;
  // The bar shows its sprite in the bar's own space, tinted by both.
  const Color3B barColor = bar.displayedColor();
  const Color3B own = sprite->color();
  const SDL_Color color{times(barColor.r, own.r), times(barColor.g, own.g),
                        times(barColor.b, own.b), times(bar.displayedOpacity(), sprite->opacity())};
  drawPart(res, *sprite, bar.visibleRect(), color, toPixels);
}

void drawColorLayer(RenderResources& res, const LayerColor& layer, const Affine& toPixels) {
  const Size size = layer.contentSize();
  SDL_Vertex quad[4];
  makeQuad(toPixels, Rect(0, 0, size.width, size.height), UvRect{},
           vertexColor(layer.displayedColor(), layer.displayedOpacity()), quad);
  res.batch.addQuad(nullptr, Blend::Alpha, quad);
}

}  // namespace engine::sdl
