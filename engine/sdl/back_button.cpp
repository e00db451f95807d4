/*
 * Finds out whether the running scene shows a web page, places a round back button for it, and
 * paints that button from plain coloured triangles, with no texture. Nothing is remembered between
 * calls: backButtonFor searches the scene's nodes afresh each time, and the rectangle it returns
 * is what drawBackButton expects. An empty result means there is no button to draw.
 */
#include "engine/sdl/back_button.h"

#include <cmath>
#include <vector>

#include "engine/nodes/web_view.h"

namespace engine::sdl {

namespace {

// Size and margin in design points: as big as the book's own round buttons.
constexpr float kSide = 72;
constexpr float kMargin = 14;
constexpr int kRimSegments = 48;
constexpr SDL_Color kDisc{255, 102, 0, 255};  // the more-apps page's loader orange
constexpr SDL_Color kRim{255, 255, 255, 255};
constexpr SDL_Color kArrow{255, 255, 255, 255};

// Depth first, the node itself included, stopping at the first web view found. Visibility is not
// looked at, so a hidden web view counts too.
bool holdsWebView(const Node& node) {
  if (dynamic_cast<const WebView*>(&node)) return true;
  for (const auto& child : node.children()) {
    if (holdsWebView(*child)) return true;
  }
  return false;
}

SDL_Vertex vertex(float x, float y, SDL_Color c) { return SDL_Vertex{SDL_FPoint{x, y}, c, {}}; }

void disc(SDL_Renderer* renderer, float cx, float cy, float r, SDL_Color colour) {
  std::vector<SDL_Vertex> v;
  // No index list is passed below, so each segment brings its own three vertices, the centre among
  // them: 48 segments make 144.
  for (int i = 0; i < kRimSegments; ++i) {
    const float a0 = 2 * static_cast<float>(M_PI) * i / kRimSegments;
    const float a1 = 2 * static_cast<float>(M_PI) * (i + 1) / kRimSegments;
    v.push_back(vertex(cx, cy, colour));
    v.push_back(vertex(cx + r * std::cos(a0), cy + r * std::sin(a0), colour));
    v.push_back(vertex(cx + r * std::cos(a1), cy + r * std::sin(a1), colour));
  }
  SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

}  // namespace

std::optional<SDL_Rect> backButtonFor(const Director& director, float scale) {
  const Scene* scene = director.isInTransition() ? nullptr : director.runningScene();
  if (!scene || !holdsWebView(*scene)) return std::nullopt;
  // At scale 1.5 the side is 108 pixels and the margin 21.
  const int side = static_cast<int>(std::lround(kSide * scale));
  const int margin = static_cast<int>(std::lround(kMargin * scale));
  return SDL_Rect{margin, margin, side, side};
}

void drawBackButton(SDL_Renderer* renderer, const SDL_Rect& rect) {
  const float r = rect.w / 2.0f, cx = rect.x + r, cy = rect.y + r;
  disc(renderer, cx, cy, r, kRim);
  // Drawn over the full rim disc, so the order matters: what stays uncovered is a white ring 0.14
  // of the radius wide.
  disc(renderer, cx, cy, r * 0.86f, kDisc);
  // An arrow pointing left: its head, and its shaft.
  const float u = r * 0.12f;
  // Three triangles: the head, then the shaft's rectangle cut in two. The arrow reaches 4.5 * 0.12
  // = 0.54 of the radius to each side, well within the inner disc.
  const SDL_Vertex arrow[] = {vertex(cx - 4.5f * u, cy, kArrow),
                              vertex(cx - 0.5f * u, cy - 4 * u, kArrow),
                              vertex(cx - 0.5f * u, cy + 4 * u, kArrow),
                              vertex(cx - 1 * u, cy - 1.3f * u, kArrow),
                              vertex(cx + 4.5f * u, cy - 1.3f * u, kArrow),
                              vertex(cx + 4.5f * u, cy + 1.3f * u, kArrow),
                              vertex(cx - 1 * u, cy - 1.3f * u, kArrow),
                              vertex(cx + 4.5f * u, cy + 1.3f * u, kArrow),
                              vertex(cx - 1 * u, cy + 1.3f * u, kArrow)};
  SDL_RenderGeometry(renderer, nullptr, arrow, 9, nullptr, 0);
}

}  // namespace engine::sdl
