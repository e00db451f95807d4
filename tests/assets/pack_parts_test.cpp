// The story pages' parts as pictures: none is cut by its canvas, and every joint holds together
// however far the page turns the part.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "manifest.h"
#include "pack_image.h"
#include "story_places.h"

namespace {

using assetgen::Entry;

const assetgen::Manifest& manifest() {
  static const assetgen::Manifest m = [] {
    auto placed = assetgen::Manifest::load(std::string(NOLU_CONTENT_DIR) + "/manifest.json");
    assetgen::placeStoryParts(placed, assetgen::readStoryPages(NOLU_STORY_PAGES));
    return placed;
  }();
  return m;
}

bool isStoryPart(const Entry& entry) {
  return entry.file.rfind("gfx/SceneRead", 0) == 0 && entry.kind == Entry::Kind::Picture &&
         entry.data.contains("at") && entry.make == "cast";
}

// Where a part's picture (or one cell of it) lies on the page: left and bottom in design points.
struct Placement {
  double left, bottom, width, height;
};

Placement placementOf(const Entry& entry) {
  const double w =
      entry.data.contains("cells") ? entry.data["cells"][0].get<double>() : entry.width;
  const double h = entry.height;
  const double ax = entry.data["anchor"][0], ay = entry.data["anchor"][1];
  return {entry.data["at"][0].get<double>() - ax * w, entry.data["at"][1].get<double>() - ay * h, w,
          h};
}

int alphaAt(const PackImage& image, int x, int y) { return image.at(x, y)[3]; }

TEST(StoryParts, KeepAClearMarginWhereTheyDoNotReachTheScreenEdge) {
  // A part that reaches the edge of the screen (a foreground strip, a fence running off it) may
  // touch its canvas on that side; everywhere else the outermost two pixels are clear.
  const int margin = 2, faint = 12;
  for (const auto& entry : manifest().entries()) {
    if (!isStoryPart(entry)) continue;
    SCOPED_TRACE(entry.file);
    const Placement p = placementOf(entry);
    const bool leftOpen = p.left <= 1, rightOpen = p.left + p.width >= 1023,
               bottomOpen = p.bottom <= 1, topOpen = p.bottom + p.height >= 767;
    const auto image = PackImage::load(entry.file);
    const int cells = entry.data.contains("cells") ? entry.data["cells"][2].get<int>() : 1;
    const int cw = image.width / cells;
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int cell = 0; cell < cells; ++cell)
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < cw; ++x) {
          if (alphaAt(image, cell * cw + x, y) <= faint) continue;
          left += x < margin && !leftOpen;
          right += x >= cw - margin && !rightOpen;
          top += y < margin && !topOpen;
          bottom += y >= image.height - margin && !bottomOpen;
        }
    EXPECT_EQ(left + right + top + bottom, 0)
        << "the drawing touches its canvas: " << left << " points at the left, " << right
        << " at the right, " << top << " at the top, " << bottom << " at the bottom";
  }
}

TEST(StoryParts, JointsStayJoinedThroughTheirTurns) {
  // A part with a joint ("on" names the part it hangs from) turns about its anchor through the
  // rotations its "turns" gives (degrees, clockwise, as the page shows it). At every angle of that
  // range it still overlaps the part it hangs from near the pivot: no turn opens a gap.
  const double reach = 40, step = 5;
  const int enough = 12;
  int joints = 0;
  for (const auto& entry : manifest().entries()) {
    if (!isStoryPart(entry) || !entry.data.contains("on")) continue;
    ++joints;
    SCOPED_TRACE(entry.file);
    const std::string folder = entry.file.substr(0, entry.file.rfind('/') + 1);
    const Entry* parent = manifest().find(folder + entry.data["on"].get<std::string>());
    ASSERT_NE(parent, nullptr) << "the part it hangs from is not in the manifest";
    ASSERT_TRUE(entry.data.contains("turns")) << "a joint needs the range it turns through";
    const double px = entry.data["at"][0], py = entry.data["at"][1];
    const double from = entry.data["turns"][0], to = entry.data["turns"][1];
    const Placement pp = placementOf(*parent), cp = placementOf(entry);
    const auto body = PackImage::load(parent->file), part = PackImage::load(entry.file);
    auto bodyOpaque = [&](double x, double y) {
      const int i = static_cast<int>(std::floor(x - pp.left));
      const int j = static_cast<int>(std::floor(pp.bottom + pp.height - y));
      return i >= 0 && j >= 0 && i < pp.width && j < pp.height && alphaAt(body, i, j) >= 128;
    };
    for (double angle = from; angle <= to + 1e-9; angle += std::min(step, to - angle + 1e-6)) {
      // Page turns are clockwise on screen: in design space (y up) a rotation by -angle.
      const double c = std::cos(-angle * M_PI / 180), s = std::sin(-angle * M_PI / 180);
      int overlap = 0;
      for (int j = 0; j < part.height; ++j)
        for (int i = 0; i < cp.width; ++i) {
          if (alphaAt(part, i, j) < 128) continue;
          const double x = cp.left + i + 0.5 - px, y = cp.bottom + cp.height - j - 0.5 - py;
          if (x * x + y * y > reach * reach) continue;
          overlap += bodyOpaque(px + x * c - y * s, py + x * s + y * c);
        }
      EXPECT_GE(overlap, enough) << "turned by " << angle
                                 << " it touches the part it hangs from at " << overlap
                                 << " points";
      if (angle >= to) break;
    }
  }
  EXPECT_GT(joints, 0);
}

}  // namespace
