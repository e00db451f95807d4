/*
 * Draws one frame of a scene transition, choosing the routine by the transition's kind. Fades and
 * tile sweeps are drawn here, while page curls are handed on. Nothing is kept between calls: each
 * frame follows from the transition's progress, its two scenes and the view.
 */
#include "engine/sdl/render/transition_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/render/design_mapping.h"
#include "engine/sdl/render/page_curl_drawing.h"
#include "engine/sdl/render/quad.h"
#include "engine/sdl/render/tile_sweep.h"

namespace engine::sdl {

namespace {

void coverWithBlack(FrameRenderer& frame, const View& view, float alpha) {
  const SDL_Rect clip = visibleRectInPixels(view);
  SDL_SetRenderDrawBlendMode(frame.renderer(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(frame.renderer(), 0, 0, 0,
                         static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)));
  SDL_RenderFillRect(frame.renderer(), &clip);
}

void drawFade(FrameRenderer& frame, const TransitionScene& t, const View& view) {
  const float p = t.progress();
  const Scene* shown = p < 0.5f ? t.outScene() : t.inScene();
  if (shown) frame.drawScene(*shown, view);
  // Black is complete at p = 0.5, which hides the change of scene made there. At p = 0.25 the
  // alpha is 0.5, and at 0.75 it is 0.5 again.
  coverWithBlack(frame, view, p < 0.5f ? p * 2 : (1 - p) * 2);
}

void drawTiles(FrameRenderer& frame, const TransitionScene& t, const View& view) {
  // The incoming scene goes down first, so it shows wherever tiles have shrunk or faded. It also
  // stands alone when there is no outgoing scene or texture.
  if (t.inScene()) frame.drawScene(*t.inScene(), view);
  if (!t.outScene()) return;
  SDL_Texture* out = frame.drawSceneToTexture(*t.outScene(), view);
  if (!out) return;
  const Rect page = visibleDesignRect(view);
  const Affine toPixels = designToPixels(view);
  const Size frameSize = view.frameSize();
  // Square tiles of about 64 points, whole tiles across the visible area.
  const int columns = std::max(1, static_cast<int>(std::lround(page.size.width / 64)));
  // A height of 480 gives 7.5, rounded to 8 rows of 60 each; max keeps a tiny area from dividing
  // by zero.
  const int rows = std::max(1, static_cast<int>(std::lround(page.size.height / 64)));
  const float tw = page.size.width / columns, th = page.size.height / rows;
  auto& batch = frame.resources().batch;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const float gone =
          tileProgress(t.kind(), (i + 0.5f) / columns, (j + 0.5f) / rows, t.progress());
      if (gone >= 1) continue;
      const Rect tile(page.minX() + i * tw, page.minY() + j * th, tw, th);
      const float keep = 1 - gone;
      // Shrinks about the tile's centre: with tw = 60 and gone = 0.5, the inset is 15 on either
      // side and the width 30.
      const Rect shrunk(tile.minX() + tw * gone / 2, tile.minY() + th * gone / 2, tw * keep,
                        th * keep);
      // The tile keeps its own picture while it shrinks.
      const Vec2 tl = toPixels.apply(Vec2(tile.minX(), tile.maxY()));
      const Vec2 br = toPixels.apply(Vec2(tile.maxX(), tile.minY()));
      // Taken from the unshrunk tile and divided by the whole frame's size, so u and v are
      // fractions of the frame, not of the visible area.
      const UvRect uv{tl.x / frameSize.width, tl.y / frameSize.height, br.x / frameSize.width,
                      br.y / frameSize.height};
      SDL_Vertex quad[4];
      makeQuad(toPixels, shrunk, uv,
               SDL_Color{255, 255, 255, static_cast<Uint8>(std::lround(keep * 255))}, quad);
      batch.addQuad(out, Blend::Alpha, quad);
    }
  }
  // The clip must be in force when the batch is flushed; null then lifts it, so later drawing is
  // not confined.
  const SDL_Rect clip = visibleRectInPixels(view);
  SDL_RenderSetClipRect(frame.renderer(), &clip);
  batch.flush();
  SDL_RenderSetClipRect(frame.renderer(), nullptr);
}

}  // namespace

void drawTransition(FrameRenderer& frame, const TransitionScene& t, const View& view) {
  switch (t.kind()) {
    case TransitionKind::Fade:
      drawFade(frame, t, view);
      return;
    case TransitionKind::PageCurlForward:
    case TransitionKind::PageCurlBackward:
      drawPageCurl(frame, t, view);
      return;
    case TransitionKind::TilesBottomLeftToTopRight:
    case TransitionKind::TilesTopRightToBottomLeft:
    case TransitionKind::TilesUp:
      drawTiles(frame, t, view);
      return;
  }
}

}  // namespace engine::sdl
