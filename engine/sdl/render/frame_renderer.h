// Draws one frame of what the director shows (the running scene, or a transition between two
// scenes) into an SDL_Renderer. The window and the offscreen screenshot both draw through this.
#pragma once

#include <SDL.h>

#include "engine/base/geometry.h"
#include "engine/nodes/layer.h"
#include "engine/scene/view.h"
#include "engine/sdl/image_decoder.h"
#include "engine/sdl/render/render_resources.h"

namespace engine::sdl {

class FrameRenderer {
 public:
  // canvas: the surface a software renderer draws into, when the caller knows it; pictures are
  // then blitted straight into it where they can be.
  explicit FrameRenderer(SDL_Renderer* renderer, SDL_Surface* canvas = nullptr);
  void setCanvas(SDL_Surface* canvas) { res_.batch.setCanvas(canvas); }
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Clears to black (the bands) and draws the director's top scene with the view's mapping;
  // true when drawn. Pictures still being decoded are waited for, unless `mayHold` (a window,
  // which still shows its last frame): then a transition frame that would lack one of its
  // pictures is not drawn at all, so that no picture ever pops in (false; the pictures decoded
  // meanwhile are taken in, a few a frame), for at most kMaxHeldFrames in a row.
  bool drawFrame(const View& view, bool mayHold = false);
  static constexpr int kMaxHeldFrames = 10;
  // Draws one scene tree (or transition) over what is there, clipped to the visible area.
  // `within`: only these pixels are needed (the rest may be left as they are).
  void drawScene(const Scene& scene, const View& view, const SDL_Rect* within = nullptr);
  // The scene drawn alone, on black, into a texture of the frame's size (owned here; valid until
  // the next call).
  SDL_Texture* drawSceneToTexture(const Scene& scene, const View& view,
                                  const SDL_Rect* within = nullptr);
  // With a canvas: the scene drawn alone, on black, into the canvas and copied out, as pixels of
  // the canvas's format and as a texture of them (both owned here, valid until the next call).
  // Null pixels without a canvas.
  struct Snapshot {
    SDL_Surface* pixels = nullptr;
    SDL_Texture* texture = nullptr;
  };
  Snapshot snapshotScene(const Scene& scene, const View& view, const SDL_Rect* within = nullptr);
  // Frees the textures of pictures and labels that the engine has let go.
  void releaseUnused();
  // Frees the offscreen texture and snapshot, made again by the next transition that needs them
  // (each the size of the frame).
  void releaseOffscreen();
  // Frees every texture that the last frame did not draw, and the largest pictures beyond
  // `pictureBytes` (between offscreen shots).
  void keepOnlyWhatWasDrawn(size_t pictureBytes);

  RenderResources& resources() { return res_; }
  SDL_Renderer* renderer() const { return res_.renderer; }

 private:
  void drawTree(const Scene& scene, const View& view, const SDL_Rect* within);
  // Whether every picture the node and its children show on the screen is taken in; takes in
  // those decoded, within the frame's share.
  bool picturesReady(const Node& node, const View& view);
  // Before a frame that waits for its pictures: those of the scene on the screen that are not
  // taken in yet are decoded in parallel while the frame is drawn, until it is.
  DrawingDecodes decodeAhead(const Scene& scene, const View& view) const;
  RenderResources res_;
  int held_ = 0;
  SDL_Texture* target_ = nullptr;
  int targetW_ = 0, targetH_ = 0;
  Snapshot snapshot_;
  unsigned frames_ = 0;
};

}  // namespace engine::sdl
