// Drawing a web view node: its page, clipped to the node's frame, when its page is shown.
#pragma once

#include "engine/base/geometry.h"
#include "engine/nodes/web_view.h"
#include "engine/sdl/render/render_resources.h"

namespace engine::sdl {

// toPixels maps the view's own space to surface pixels. Nothing is drawn for a view whose
// backend is not the desktop's, or that is hidden.
void drawWebView(RenderResources& res, const WebView& view, const Affine& toPixels,
                 float pixelsPerPoint);

}  // namespace engine::sdl
