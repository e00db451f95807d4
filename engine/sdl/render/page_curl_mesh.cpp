/*
 * Cuts the page into a grid of cells, two triangles each, passes every cell corner through curl()
 * and sorts the triangles by mean height, lowest first. The axis has to be complete before the
 * first vertex is made, because curl() reads it.
 */
#include "engine/sdl/render/page_curl_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::sdl {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Tilt of the axis: the lower corner leads, as when a page is turned by its corner.
constexpr float kTilt = 0.35f;

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Twice the triangle's area, with a sign that depends on its winding.
float signedArea(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

}  // namespace

// columns and rows must be above zero, as the page size is divided by both.
PageCurlMesh::PageCurlMesh(const Rect& page, float progress, int columns, int rows) {
  const float len = std::hypot(1.0f, kTilt);
  axis_.normal = Vec2(1 / len, -kTilt / len);
  axis_.radius = page.size.height / 6;
  cellReach_ = page.size.width / columns + page.size.height / rows;
  const Vec2 corners[4] = {page.origin,
                           {page.maxX(), page.minY()},
                           {page.maxX(), page.maxY()},
                           {page.minX(), page.maxY()}};
  float lo = dot(corners[0], axis_.normal), hi = lo;
  for (const Vec2& c : corners) {
    lo = std::min(lo, dot(c, axis_.normal));
    hi = std::max(hi, dot(c, axis_.normal));
  }
  // At 1 even the top of the roll has passed the last corner.
  const float t = std::clamp(progress, 0.0f, 1.0f);
  // At 0 the axis touches the farthest corner, so nothing is past it and the page is flat. At 1 it
  // lies 1.1 radii before the nearest corner; a curled point reaches at most one radius past the
  // axis, so the whole page ends outside its area.
  axis_.offset = hi - t * (hi - lo + 1.1f * axis_.radius);

  struct Sorted {
    CurlTriangle tri;
    float depth;
  };
  std::vector<Sorted> all;
  all.reserve(static_cast<size_t>(columns) * rows * 2);
  auto vertex = [&](int i, int j, float* z) {
    Vec2 flat(page.minX() + page.size.width * i / columns,
              page.minY() + page.size.height * j / rows);
    float shade = 1;
    Vec2 seen = curl(flat, z, &shade);
    return CurlVertex{flat, seen, shade};
  };
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      float z[4];
      const CurlVertex q[4] = {vertex(i, j, &z[0]), vertex(i + 1, j, &z[1]),
                               vertex(i + 1, j + 1, &z[2]), vertex(i, j + 1, &z[3])};
      for (auto [a, b, c] : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
        CurlTriangle tri{{q[a], q[b], q[c]}, false};
        const float before = signedArea(q[a].flat, q[b].flat, q[c].flat);
        const float after = signedArea(q[a].curled, q[b].curled, q[c].curled);
        // Turning a triangle over reverses its winding, so the signs differ; one seen edge on
        // gives zero and counts as front.
        tri.back = before * after < 0;
        all.push_back(Sorted{tri, (z[a] + z[b] + z[c]) / 3});
      }
    }
  }
  // Stable, so triangles of equal height, such as the flat ones at 0, keep their grid order.
  std::stable_sort(all.begin(), all.end(),
                   [](const Sorted& x, const Sorted& y) { return x.depth < y.depth; });
  triangles_.reserve(all.size());
  for (const Sorted& s : all) triangles_.push_back(s.tri);
}

Vec2 PageCurlMesh::curl(Vec2 flat, float* height, float* shade) const {
  const float r = axis_.radius;
  // d is the distance past the axis; points at or before it stay put. With r = 50, d = 78.5 (a
  // quarter turn) is seen 50 past the axis at height 50, d = 157 back over the axis at height 100,
  // and d = 207 lies 50 before it, still at 100.
  const float d = dot(flat, axis_.normal) - axis_.offset;
  float along = d, z = 0, light = 1;
  if (d > 0 && d < kPi * r) {
    const float theta = d / r;
    along = r * std::sin(theta);
    z = r * (1 - std::cos(theta));
    // The rising face darkens; the back, seen from above, brightens as it comes down flat.
    light = theta < kPi / 2 ? 0.7f + 0.3f * std::cos(theta) : 0.75f - 0.25f * std::cos(theta);
  } else if (d >= kPi * r) {
    along = -(d - kPi * r);
    z = 2 * r;
  }
  if (height) *height = z;
  if (shade) *shade = light;
  // Only the part along the normal changes, from d to along.
  return flat + axis_.normal * (along - d);
}

}  // namespace engine::sdl
