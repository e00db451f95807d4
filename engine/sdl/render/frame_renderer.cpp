#include "engine/sdl/render/frame_renderer.h"

#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "engine/sdl/render/design_mapping.h"
#include "engine/sdl/render/geometry_batch.h"
#include "engine/sdl/render/node_drawer.h"
#include "engine/sdl/render/node_kinds.h"
#include "engine/sdl/render/quad.h"
#include "engine/sdl/render/transition_drawing.h"

namespace engine::sdl {

namespace {

// How often textures of released pictures and labels are freed.
constexpr unsigned kPurgeEveryFrames = 120;

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, SDL_Surface* canvas) : res_(renderer) {
  setCanvas(canvas);
}

FrameRenderer::~FrameRenderer() { releaseOffscreen(); }

void FrameRenderer::releaseOffscreen() {
  if (target_) SDL_DestroyTexture(target_);
  if (snapshot_.texture) SDL_DestroyTexture(snapshot_.texture);
  if (snapshot_.pixels) SDL_FreeSurface(snapshot_.pixels);
  target_ = nullptr;
  targetW_ = targetH_ = 0;
  snapshot_ = {};
}

bool FrameRenderer::drawFrame(const View& view, bool mayHold) {
  res_.textures.beginFrame();
  res_.labels.beginFrame();
  const Director& director = Director::instance();
  const Scene* top = director.topScene();
  // A transition starts as the new scene's pictures are still being decoded: rather than wait
  // for them all in one long frame, or show the frame without them, the window keeps showing
  // its last frame while they come.
  if (mayHold && top && director.isInTransition() && held_ < kMaxHeldFrames) {
    res_.textures.waitForPictures(false);
    if (!picturesReady(*top, designToPixels(view), visibleRectInPixels(view))) {
      ++held_;
      return false;
    }
  }
  held_ = 0;
  res_.textures.waitForPictures(true);
  SDL_RenderSetClipRect(res_.renderer, nullptr);
  SDL_SetRenderDrawColor(res_.renderer, 0, 0, 0, 255);
  SDL_RenderClear(res_.renderer);
  if (top) drawScene(*top, view);
  if (++frames_ % kPurgeEveryFrames == 0) releaseUnused();
  return true;
}

bool FrameRenderer::picturesReady(const Node& node, const Affine& parentToPixels,
                                  const SDL_Rect& visible) {
  if (!node.isVisible()) return true;
  const Affine toPixels = parentToPixels * node.nodeToParentTransform();
  TexturePtr picture;
  if (auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    // Not a picture of this frame if it is drawn out of sight (a panel waiting to slide in).
    SDL_Vertex quad[4];
    makeQuad(toPixels, Rect(0, 0, sprite->contentSize().width, sprite->contentSize().height),
             UvRect{}, SDL_Color{}, quad);
    if (!GeometryBatch::outside(visible, quad)) picture = sprite->texture();
  } else if (auto* bar = dynamic_cast<const ProgressBar*>(&node)) {
    if (bar->sprite()) picture = bar->sprite()->texture();
  } else if (auto* particles = dynamic_cast<const Particles*>(&node)) {
    picture = particles->texture();
  }
  bool ready = !picture || res_.textures.ready(picture);
  // All of them, so that every picture decoded by now is taken in.
  for (const auto& child : node.children()) {
    ready = picturesReady(*child, toPixels, visible) && ready;
  }
  if (auto* transition = dynamic_cast<const TransitionScene*>(&node)) {
    for (const Scene* scene : {transition->outScene(), transition->inScene()}) {
      if (scene) ready = picturesReady(*scene, parentToPixels, visible) && ready;
    }
  }
  return ready;
}

FrameRenderer::Snapshot FrameRenderer::snapshotScene(const Scene& scene, const View& view,
                                                     const SDL_Rect* within) {
  SDL_Surface* canvas = res_.batch.canvas();
  if (!canvas) return {};
  Snapshot& s = snapshot_;
  if (!s.pixels || s.pixels->w != canvas->w || s.pixels->h != canvas->h ||
      s.pixels->format->format != canvas->format->format) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.pixels) SDL_FreeSurface(s.pixels);
    s.pixels = SDL_CreateRGBSurfaceWithFormat(0, canvas->w, canvas->h, 32, canvas->format->format);
    s.texture = SDL_CreateTexture(res_.renderer, canvas->format->format,
                                  SDL_TEXTUREACCESS_STREAMING, canvas->w, canvas->h);
    if (!s.pixels || !s.texture) {
      log("render: no snapshot %dx%d: %s", canvas->w, canvas->h, SDL_GetError());
      return {};
    }
  }
  SDL_SetRenderDrawColor(res_.renderer, 0, 0, 0, 255);
  SDL_RenderClear(res_.renderer);
  drawScene(scene, view, within);
  SDL_RenderFlush(res_.renderer);
  for (int y = 0; y < canvas->h; ++y) {
    std::memcpy(static_cast<Uint8*>(s.pixels->pixels) + y * s.pixels->pitch,
                static_cast<const Uint8*>(canvas->pixels) + y * canvas->pitch,
                static_cast<size_t>(canvas->w) * 4);
  }
  SDL_UpdateTexture(s.texture, nullptr, s.pixels->pixels, s.pixels->pitch);
  SDL_RenderClear(res_.renderer);
  return s;
}

void FrameRenderer::releaseUnused() {
  res_.textures.purge();
  res_.labels.purge();
}

void FrameRenderer::keepOnlyWhatWasDrawn(size_t pictureBytes) {
  res_.textures.keepOnlyUsedThisFrame();
  res_.textures.trimTo(pictureBytes);
  res_.labels.keepOnlyUsedThisFrame();
}

void FrameRenderer::drawScene(const Scene& scene, const View& view, const SDL_Rect* within) {
  if (auto* transition = dynamic_cast<const TransitionScene*>(&scene)) {
    drawTransition(*this, *transition, view);
  } else {
    drawTree(scene, view, within);
  }
}

void FrameRenderer::drawTree(const Scene& scene, const View& view, const SDL_Rect* within) {
  const SDL_Rect visible = visibleRectInPixels(view);
  SDL_Rect clip = visible;
  if (within && !SDL_IntersectRect(&visible, within, &clip)) return;
  SDL_RenderSetClipRect(res_.renderer, &clip);
  res_.batch.cullOutside(clip);
  NodeDrawer(res_, view.scale()).draw(scene, designToPixels(view));
  res_.batch.flush();
  SDL_RenderSetClipRect(res_.renderer, nullptr);
}

SDL_Texture* FrameRenderer::drawSceneToTexture(const Scene& scene, const View& view,
                                               const SDL_Rect* within) {
  const int w = static_cast<int>(std::lround(view.frameSize().width));
  const int h = static_cast<int>(std::lround(view.frameSize().height));
  if (!target_ || w != targetW_ || h != targetH_) {
    if (target_) SDL_DestroyTexture(target_);
    target_ =
        SDL_CreateTexture(res_.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    targetW_ = w;
    targetH_ = h;
    if (!target_) {
      log("render: no offscreen texture %dx%d: %s", w, h, SDL_GetError());
      return nullptr;
    }
  }
  SDL_Texture* previous = SDL_GetRenderTarget(res_.renderer);
  // The target texture's pixels are the renderer's own: nothing is blitted into them.
  SDL_Surface* canvas = res_.batch.canvas();
  res_.batch.setCanvas(nullptr);
  SDL_SetRenderTarget(res_.renderer, target_);
  SDL_SetRenderDrawColor(res_.renderer, 0, 0, 0, 255);
  SDL_RenderClear(res_.renderer);
  drawScene(scene, view, within);
  SDL_SetRenderTarget(res_.renderer, previous);
  res_.batch.setCanvas(canvas);
  return target_;
}

}  // namespace engine::sdl
