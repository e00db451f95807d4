// The geometry of a page curling away: the page rolls around a cylinder whose axis sweeps from
// the bottom-right corner to past the top-left one. Past the cylinder the page lies flat again,
// face down, over what is left of itself, until it has left the page area entirely.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace engine::sdl {

struct CurlVertex {
  Vec2 flat;    // where the point is on the unrolled page (what it shows)
  Vec2 curled;  // where it is seen now, projected onto the page plane
  float shade;  // light on it, 0..1
};

struct CurlTriangle {
  CurlVertex v[3];
  bool back;  // the page's back is seen (the paper, not the picture)
};

struct CurlAxis {
  Vec2 normal;   // unit vector along which the curl travels backwards (towards bottom-right)
  float offset;  // the axis is the line dot(p, normal) == offset
  float radius;
};

class PageCurlMesh {
 public:
  // page: the area that curls (design points). progress 0: flat, 1: gone.
  PageCurlMesh(const Rect& page, float progress, int columns = 32, int rows = 24);
  // Back to front: drawing in this order hides what the page's raised parts cover.
  const std::vector<CurlTriangle>& triangles() const { return triangles_; }
  const CurlAxis& axis() const { return axis_; }
  // How far past the axis a triangle may reach from where it would lie flat, either way: a
  // cell's width plus its height (design points).
  float cellReach() const { return cellReach_; }
  // Where a point of the flat page is seen now.
  Vec2 curl(Vec2 flat, float* height = nullptr, float* shade = nullptr) const;

 private:
  CurlAxis axis_;
  float cellReach_ = 0;
  std::vector<CurlTriangle> triangles_;
};

}  // namespace engine::sdl
