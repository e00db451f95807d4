// The rolled page's geometry: flat at the start, gone at the end, rolled in between.
#include "engine/sdl/render/page_curl_mesh.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

const Rect kPage(0, 0, 1024, 768);

bool insidePage(Vec2 p) { return p.x > 0.5f && p.x < 1023.5f && p.y > 0.5f && p.y < 767.5f; }

TEST(PageCurlMesh, AtTheStartThePageLiesFlat) {
  PageCurlMesh mesh(kPage, 0);
  for (const auto& tri : mesh.triangles()) {
    EXPECT_FALSE(tri.back);
    for (const auto& v : tri.v) {
      EXPECT_FLOAT_EQ(v.curled.x, v.flat.x);
      EXPECT_FLOAT_EQ(v.curled.y, v.flat.y);
    }
  }
}

TEST(PageCurlMesh, AtTheEndNothingOfThePageIsLeftInTheArea) {
  PageCurlMesh mesh(kPage, 1);
  for (const auto& tri : mesh.triangles()) {
    for (const auto& v : tri.v)
      EXPECT_FALSE(insidePage(v.curled)) << v.curled.x << "," << v.curled.y;
  }
}

TEST(PageCurlMesh, HalfWayTheLeftStaysTheRightRollsOverAndTheBackShows) {
  PageCurlMesh mesh(kPage, 0.5f);
  // The left edge is still in place; the bottom-right corner, which goes first, is not.
  EXPECT_FLOAT_EQ(mesh.curl({0, 384}).x, 0);
  const Vec2 corner = mesh.curl({1024, 0});
  EXPECT_LT(corner.x, 1024 - 100);
  size_t back = 0;
  for (const auto& tri : mesh.triangles()) back += tri.back ? 1 : 0;
  EXPECT_GT(back, 0u);
  EXPECT_LT(back, mesh.triangles().size());
}

TEST(PageCurlMesh, RaisedPartsComeAfterWhatTheyCover) {
  PageCurlMesh mesh(kPage, 0.5f);
  // Drawn in order, the first back-facing triangle comes after every flat front one.
  bool seenBack = false;
  for (const auto& tri : mesh.triangles()) {
    if (tri.back) seenBack = true;
    bool flat = true;
    for (const auto& v : tri.v) flat = flat && v.curled == v.flat;
    if (flat) {
      EXPECT_FALSE(seenBack);
    }
  }
}

TEST(PageCurlMesh, TheRollMovesSteadilyAcrossThePage) {
  float last = PageCurlMesh(kPage, 0).axis().offset;
  for (float t = 0.1f; t <= 1.0f; t += 0.1f) {
    const float now = PageCurlMesh(kPage, t).axis().offset;
    EXPECT_LT(now, last);
    last = now;
  }
}

}  // namespace
}  // namespace engine::sdl
