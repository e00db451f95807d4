/*
 * Takes a label's text as a texture from the label cache, places it in the label's content box by
 * its alignment, and queues it in the batch as one tinted quad.
 */
#include "engine/sdl/render/node_kinds.h"
#include "engine/sdl/render/quad.h"

namespace engine::sdl {

namespace {

// The fraction is the share of the spare room left before the text: box 100, text 60, centred
// starts at 20. Text larger than its box gives a negative start, so it overhangs.
float alignedStart(float box, float text, float fraction) { return (box - text) * fraction; }

float hFraction(TextHAlign h) {
  switch (h) {
    case TextHAlign::Center:
      return 0.5f;
    case TextHAlign::Right:
      return 1;
    case TextHAlign::Left:
      break;
  }
  return 0;
}

// From the bottom of the box, since design y is up.
float vFraction(TextVAlign v) {
  switch (v) {
    case TextVAlign::Center:
      return 0.5f;
    case TextVAlign::Bottom:
      return 0;
    case TextVAlign::Top:
      break;
  }
  // Top puts all the spare room below the text.
  return 1;
}

}  // namespace

void drawLabel(RenderResources& res, const Label& label, const Affine& toPixels,
               float pixelsPerPoint) {
  const auto& text = res.labels.get(label, pixelsPerPoint);
  if (!text.texture) return;
  const Size box = label.contentSize();
  const Rect where(alignedStart(box.width, text.size.width, hFraction(label.hAlign())),
                   alignedStart(box.height, text.size.height, vFraction(label.vAlign())),
                   text.size.width, text.size.height);
  SDL_Vertex quad[4];
  makeQuad(toPixels, where, UvRect{}, vertexColor(label.displayedColor(), label.displayedOpacity()),
           quad);
  res.batch.addQuad(text.texture, Blend::Alpha, quad);
}

}  // namespace engine::sdl
