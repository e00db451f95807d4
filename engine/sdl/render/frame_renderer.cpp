#include "engine/sdl/render/frame_renderer.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "engine/sdl/render/design_mapping.h"
#include "engine/sdl/render/node_drawer.h"
#include "engine/sdl/render/transition_drawing.h"

namespace engine::sdl {

namespace {

// How often textures of released pictures and labels are freed.
constexpr unsigned kPurgeEveryFrames = 120;

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, SDL_Surface* canvas) : res_(renderer) {
  setCanvas(canvas);
}

FrameRenderer::~FrameRenderer() {
  if (target_) SDL_DestroyTexture(target_);
}

void FrameRenderer::drawFrame(const View& view) {
  SDL_RenderSetClipRect(res_.renderer, nullptr);
  SDL_SetRenderDrawColor(res_.renderer, 0, 0, 0, 255);
  SDL_RenderClear(res_.renderer);
  res_.textures.beginFrame();
  res_.labels.beginFrame();
  if (const Scene* top = Director::instance().topScene()) drawScene(*top, view);
  if (++frames_ % kPurgeEveryFrames == 0) releaseUnused();
}

void FrameRenderer::releaseUnused() {
  res_.textures.purge();
  res_.labels.purge();
}

void FrameRenderer::keepOnlyWhatWasDrawn() {
  res_.textures.keepOnlyUsedThisFrame();
  res_.labels.keepOnlyUsedThisFrame();
}

void FrameRenderer::drawScene(const Scene& scene, const View& view) {
  if (auto* transition = dynamic_cast<const TransitionScene*>(&scene)) {
    drawTransition(*this, *transition, view);
  } else {
    drawTree(scene, view);
  }
}

void FrameRenderer::drawTree(const Scene& scene, const View& view) {
  const SDL_Rect clip = visibleRectInPixels(view);
  SDL_RenderSetClipRect(res_.renderer, &clip);
  res_.batch.cullOutside(clip);
  NodeDrawer(res_, view.scale()).draw(scene, designToPixels(view));
  res_.batch.flush();
  SDL_RenderSetClipRect(res_.renderer, nullptr);
}

SDL_Texture* FrameRenderer::drawSceneToTexture(const Scene& scene, const View& view) {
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
  drawScene(scene, view);
  SDL_SetRenderTarget(res_.renderer, previous);
  res_.batch.setCanvas(canvas);
  return target_;
}

}  // namespace engine::sdl
