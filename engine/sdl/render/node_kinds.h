// The picture each node kind draws of itself (its children are the traversal's business).
#pragma once

#include "engine/base/geometry.h"
#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/particles.h"
#include "engine/nodes/progress_bar.h"
#include "engine/nodes/sprite.h"
#include "engine/sdl/render/render_resources.h"

namespace engine::sdl {

void drawSprite(RenderResources& res, const Sprite& sprite, const Affine& toPixels);
void drawProgressBar(RenderResources& res, const ProgressBar& bar, const Affine& toPixels);
void drawColorLayer(RenderResources& res, const LayerColor& layer, const Affine& toPixels);
void drawLabel(RenderResources& res, const Label& label, const Affine& toPixels,
               float pixelsPerPoint);
// Particles live in the emitter's parent space.
void drawParticles(RenderResources& res, const Particles& particles, const Affine& parentToPixels);

}  // namespace engine::sdl
