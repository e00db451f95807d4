// Points, sizes, rectangles and 2D affine transforms in design points.
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

// Origin at the lower left; contains() includes the edges. An empty rectangle (zero width or
// height, e.g. the bounds of a node at scale 0) contains no point.
struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr bool contains(Vec2 p) const {
    return size.width > 0 && size.height > 0 && p.x >= minX() && p.x <= maxX() && p.y >= minY() &&
           p.y <= maxY();
  }
  constexpr bool operator==(const Rect&) const = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static constexpr Affine identity() { return {}; }
  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this ∘ o : apply o first, then this.
  constexpr Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }
  // Axis-aligned bounds of the transformed rectangle.
  Rect applyToRect(const Rect& r) const;
};

}  // namespace engine
