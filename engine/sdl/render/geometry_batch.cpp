#include "engine/sdl/render/geometry_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/sdl/render/software_quad.h"

namespace engine::sdl {

namespace {

// Quad area in pixels times the texture's larger side, below which the software renderer's
// texture arithmetic (32-bit) stays clear of overflow with a wide margin.
constexpr float kSoftwareQuadLimit = 128.0f * 1024 * 1024;

SDL_BlendMode modeOf(Blend blend) {
  return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The picture's own x axis runs up or down the screen on an upright rectangle.
bool quarterTurnedUpright(const SDL_Vertex c[4]) {
  const float dx = c[1].position.x - c[0].position.x, dy = c[1].position.y - c[0].position.y;
  return std::fabs(dx) < 1e-3f && std::fabs(dy) >= 1e-3f;
}

// An upright rectangle in the picture's own orientation (mirrored or not): the software renderer
// copies it as a rectangle, whatever its size. Exact comparisons: that is the renderer's test.
bool upright(const SDL_Vertex c[4]) {
  return c[0].position.y == c[1].position.y && c[1].position.x == c[2].position.x &&
         c[2].position.y == c[3].position.y && c[3].position.x == c[0].position.x &&
         c[0].position.x != c[1].position.x && c[0].position.y != c[3].position.y;
}

// The point at fractions (s, t) across and up the quad, every attribute interpolated.
SDL_Vertex lerp(const SDL_Vertex c[4], float s, float t) {
  const float w[4] = {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t};
  float x = 0, y = 0, u = 0, v = 0, r = 0, g = 0, b = 0, a = 0;
  for (int i = 0; i < 4; ++i) {
    x += w[i] * c[i].position.x;
    y += w[i] * c[i].position.y;
    u += w[i] * c[i].tex_coord.x;
    v += w[i] * c[i].tex_coord.y;
    r += w[i] * c[i].color.r;
    g += w[i] * c[i].color.g;
    b += w[i] * c[i].color.b;
    a += w[i] * c[i].color.a;
  }
  auto byte = [](float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 255.0f))); };
  return SDL_Vertex{SDL_FPoint{x, y}, SDL_Color{byte(r), byte(g), byte(b), byte(a)},
                    SDL_FPoint{u, v}};
}

}  // namespace

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void GeometryBatch::setCanvas(SDL_Surface* canvas) {
  flush();
  canvas_ = canvas;
}

void GeometryBatch::blit(SDL_Surface* picture, const SDL_Rect& from, int x, int y,
                         const PictureRuns* runs) {
  if (outside(SDL_Rect{x, y, from.w, from.h})) return;
  // What the renderer still has to draw goes first.
  flush();
  SDL_RenderFlush(renderer_);
  // The renderer sets the surface's clip for its own drawing.
  SDL_SetClipRect(canvas_, &visible_);
  if (canBlitPicture(canvas_, picture, runs)) {
    blitPicture(canvas_, picture, from, x, y, runs);
    return;
  }
  // Another canvas: SDL's own blit, from run-length-encoded pixels as before.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(picture, &mode);
  if (mode == SDL_BLENDMODE_BLEND) SDL_SetSurfaceRLE(picture, 1);
  SDL_Rect to{x, y, from.w, from.h};
  SDL_Rect source = from;
  SDL_BlitSurface(picture, &source, canvas_, &to);
}

bool GeometryBatch::mapOntoCanvas(const SDL_Surface* picture, const SDL_Vertex corners[4]) {
  if (!canvas_ || !canDrawQuad(canvas_, picture)) return false;
  flush();
  SDL_RenderFlush(renderer_);
  drawQuad(canvas_, visible_, picture, corners);
  return true;
}

void GeometryBatch::use(SDL_Texture* texture, Blend blend) {
  if (!vertices_.empty() && (texture != texture_ || blend != blend_)) flush();
  texture_ = texture;
  blend_ = blend;
}

int GeometryBatch::piecesFor(SDL_Texture* texture, const SDL_Vertex corners[4]) const {
  // Only triangles overflow; an upright rectangle is copied.
  if (!software_ || !texture || upright(corners)) return 1;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const float ax = corners[1].position.x - corners[0].position.x;
  const float ay = corners[1].position.y - corners[0].position.y;
  const float bx = corners[3].position.x - corners[0].position.x;
  const float by = corners[3].position.y - corners[0].position.y;
  const float load = std::fabs(ax * by - ay * bx) * static_cast<float>(std::max(tw, th));
  return std::max(1, static_cast<int>(std::ceil(std::sqrt(load / kSoftwareQuadLimit))));
}

bool GeometryBatch::outside(const SDL_Vertex corners[4]) const {
  float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
  for (int i = 1; i < 4; ++i) {
    left = std::min(left, corners[i].position.x);
    right = std::max(right, corners[i].position.x);
    top = std::min(top, corners[i].position.y);
    bottom = std::max(bottom, corners[i].position.y);
  }
  return right <= visible_.x || left >= visible_.x + visible_.w || bottom <= visible_.y ||
         top >= visible_.y + visible_.h;
}

void GeometryBatch::addQuad(SDL_Texture* texture, Blend blend, const SDL_Vertex corners[4]) {
  if (outside(corners)) return;
  use(texture, blend);
  const int pieces = piecesFor(texture, corners);
  if (pieces == 1) {
    pushQuad(corners);
    return;
  }
  // The grid's corners are worked out once, so neighbouring pieces meet exactly.
  const int side = pieces + 1;
  grid_.clear();
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) {
      grid_.push_back(
          lerp(corners, static_cast<float>(i) / pieces, static_cast<float>(j) / pieces));
    }
  }
  for (int j = 0; j < pieces; ++j) {
    for (int i = 0; i < pieces; ++i) {
      const SDL_Vertex piece[4] = {grid_[j * side + i], grid_[j * side + i + 1],
                                   grid_[(j + 1) * side + i + 1], grid_[(j + 1) * side + i]};
      pushQuad(piece);
    }
  }
}

void GeometryBatch::pushQuad(const SDL_Vertex c[4]) {
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), c, c + 4);
  if (software_ && quarterTurnedUpright(c)) {
    // No two of these triangles make a rectangle, so each is drawn as mapped.
    vertices_.push_back(lerp(c, 0.5f, 0.5f));
    for (int i = 0; i < 4; ++i) {
      for (int k : {i, (i + 1) % 4, 4}) indices_.push_back(base + k);
    }
    return;
  }
  // Split along bottom-right to top-left: an upright, unturned quad is then one the software
  // renderer recognises and copies as a rectangle, much faster than two triangles.
  for (int k : {0, 1, 3, 1, 2, 3}) indices_.push_back(base + k);
}

void GeometryBatch::addTriangle(SDL_Texture* texture, Blend blend, const SDL_Vertex corners[3]) {
  use(texture, blend);
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 3);
  for (int i : {0, 1, 2}) indices_.push_back(base + i);
}

void GeometryBatch::flush() {
  if (vertices_.empty()) return;
  // A texture draws with its own blend mode, plain triangles with the renderer's.
  if (texture_) {
    SDL_SetTextureBlendMode(texture_, modeOf(blend_));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, modeOf(blend_));
  }
  if (SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                         indices_.data(), static_cast<int>(indices_.size())) != 0 &&
      !reportedFailure_) {
    // Once is enough: a renderer that refuses geometry refuses it every frame.
    log("render: geometry not drawn: %s", SDL_GetError());
    reportedFailure_ = true;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine::sdl
