#include "engine/sdl/render/frame_renderer.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "engine/sdl/image_decoder.h"
#include "engine/sdl/render/design_mapping.h"
#include "engine/sdl/render/node_drawer.h"
#include "engine/sdl/render/node_kinds.h"
#include "engine/sdl/render/transition_drawing.h"

namespace engine::sdl {

namespace {

// How often textures of released pictures and labels are freed.
constexpr unsigned kPurgeEveryFrames = 120;

// Where a frame draws, for leaving out the sprites that lie wholly outside it (as the drawing
// does).
struct Screen {
  Affine parentToPixels;
  SDL_Rect visible;

  bool shows(const Sprite& sprite, const Affine& toPixels) const {
    const Size size = sprite.contentSize();
    float left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < 4; ++i) {
      const Vec2 p = toPixels.apply(Vec2(i & 1 ? size.width : 0, i & 2 ? size.height : 0));
      left = i ? std::min(left, p.x) : p.x;
      right = i ? std::max(right, p.x) : p.x;
      top = i ? std::min(top, p.y) : p.y;
      bottom = i ? std::max(bottom, p.y) : p.y;
    }
    // No pixel to spare: an upright picture moved to whole pixels when drawn has whole edges
    // then, so one wholly outside stays outside (a panel waiting just above the screen).
    return right > visible.x && left < visible.x + visible.w && bottom > visible.y &&
           top < visible.y + visible.h;
  }
};

// Calls show(picture) for every picture the node and its visible children show, in the scenes of
// a transition too; with a screen, only for the sprites on it (a transition draws its scenes with
// the mapping each has alone, into the frame or into a texture of its size).
template <typename Show>
void forEachPicture(const Node& node, const Show& show, const Screen* screen = nullptr) {
  if (!node.isVisible()) return;
  std::optional<Screen> mine;
  if (screen) mine = Screen{screen->parentToPixels * node.nodeToParentTransform(), screen->visible};
  TexturePtr picture;
  if (auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    if (!mine || mine->shows(*sprite, mine->parentToPixels)) picture = sprite->texture();
  } else if (auto* bar = dynamic_cast<const ProgressBar*>(&node)) {
    if (bar->sprite()) picture = bar->sprite()->texture();
  } else if (auto* particles = dynamic_cast<const Particles*>(&node)) {
    picture = particles->texture();
  }
  if (picture) show(picture);
  for (const auto& child : node.children()) forEachPicture(*child, show, mine ? &*mine : nullptr);
  if (auto* transition = dynamic_cast<const TransitionScene*>(&node)) {
    for (const Scene* scene : {transition->outScene(), transition->inScene()}) {
      if (scene) forEachPicture(*scene, show, screen);
    }
  }
}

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
    if (!picturesReady(*top, view)) {
      ++held_;
      return false;
    }
  }
  held_ = 0;
  res_.textures.waitForPictures(true);
  // Lives until the frame is drawn.
  const DrawingDecodes decodes = top && !mayHold ? decodeAhead(*top, view) : DrawingDecodes();
  SDL_RenderSetClipRect(res_.renderer, nullptr);
  SDL_SetRenderDrawColor(res_.renderer, 0, 0, 0, 255);
  SDL_RenderClear(res_.renderer);
  if (top) drawScene(*top, view);
  if (++frames_ % kPurgeEveryFrames == 0) releaseUnused();
  return true;
}

bool FrameRenderer::picturesReady(const Node& node, const View& view) {
  // All of them, so that every picture decoded by now is taken in; not those out of sight (a
  // panel waiting to slide in), which are neither waited for nor decoded.
  bool ready = true;
  const Screen screen{designToPixels(view), visibleRectInPixels(view)};
  forEachPicture(
      node, [&](const TexturePtr& picture) { ready = res_.textures.ready(picture) && ready; },
      &screen);
  return ready;
}

DrawingDecodes FrameRenderer::decodeAhead(const Scene& scene, const View& view) const {
  std::vector<TexturePtr> pictures;
  std::unordered_set<const Texture*> seen;
  const Screen screen{designToPixels(view), visibleRectInPixels(view)};
  const bool transition = dynamic_cast<const TransitionScene*>(&scene) != nullptr;
  forEachPicture(
      scene,
      [&](const TexturePtr& picture) {
        if (!res_.textures.holds(picture) && seen.insert(picture.get()).second) {
          pictures.push_back(picture);
        }
      },
      transition ? nullptr : &screen);
  return DrawingDecodes(pictures);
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
