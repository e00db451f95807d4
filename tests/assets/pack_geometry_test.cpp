// Geometry the games rely on, read back from the generated pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "jigsaw.h"
#include "manifest.h"
#include "pack_image.h"

namespace {

using assetgen::Entry;
using assetgen::Manifest;

// Loaded on first use and then shared by the tests. The static object lives until the program
// ends, so the Entry pointers taken from it stay valid throughout a test.
const Manifest& manifest() {
  static const Manifest m = Manifest::load(std::string(NOLU_CONTENT_DIR) + "/manifest.json");
  return m;
}

// The largest gap in one colour channel, not the sum: (10, 200, 0) against (30, 150, 0) gives 50.
// Alpha is left to the caller.
int channelDifference(const uint8_t* a, const uint8_t* b) {
  int most = 0;
  for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a[c] - b[c]));
  return most;
}

// Compares both pictures point by point. A gap under 40 is taken as compression noise; a larger
// one must lie in or near a listed area, and each area must hold enough of them to be noticed.
TEST(SpotTheDifferences, EachPairDiffersInsideEveryAreaAndNowhereElse) {
  // JPEG blocks of 8 points may carry a change a little past its area.
  const int margin = 8, threshold = 40;
  for (int pair = 1; pair <= 5; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    const std::string a = "gfx/SceneGame01/Gambar" + std::to_string(pair) + "A.jpg";
    const std::string b = "gfx/SceneGame01/Gambar" + std::to_string(pair) + "B.jpg";
    const Entry* entry = manifest().find(a);
    ASSERT_NE(entry, nullptr);
    const auto imageA = PackImage::load(a), imageB = PackImage::load(b);
    // The loops below read both pictures at the same coordinates, so unequal sizes have to stop
    // the test here.
    ASSERT_EQ(imageA.width, imageB.width);
    ASSERT_EQ(imageA.height, imageB.height);
    // Areas in picture coordinates: picture A is centred on its position, y grows down.
    const double left = entry->data["position"][0].get<double>() - imageA.width / 2.0;
    const double top = entry->data["position"][1].get<double>() + imageA.height / 2.0;
    struct Area {
      int x0, y0, x1, y1;
      int changed = 0;
    };
    std::vector<Area> areas;
    for (const auto& r : entry->data["differences"]) {
      const int x = static_cast<int>(r[0].get<double>() - left);
      // An area is x, y, width, height, with y at its lower edge and growing upwards. With top at
      // 500, an area at y 300 and 50 high starts at row 500 - 300 - 50 = 150.
      const int y = static_cast<int>(top - r[1].get<double>() - r[3].get<double>());
      areas.push_back({x, y, x + r[2].get<int>(), y + r[3].get<int>()});
    }
    int stray = 0;
    for (int y = 0; y < imageA.height; ++y)
      for (int x = 0; x < imageA.width; ++x) {
        if (channelDifference(imageA.at(x, y), imageB.at(x, y)) < threshold) continue;
        bool inside = false;
        for (auto& area : areas) {
          // Only points strictly inside count as the area's change. The margin merely excuses a
          // point: it is then not stray, but does not help the area to pass either.
          if (x >= area.x0 && x < area.x1 && y >= area.y0 && y < area.y1) ++area.changed;
          if (x >= area.x0 - margin && x < area.x1 + margin && y >= area.y0 - margin &&
              y < area.y1 + margin)
            inside = true;
        }
        if (!inside) ++stray;
      }
    EXPECT_EQ(stray, 0) << "changed points outside every difference area";
    for (size_t i = 0; i < areas.size(); ++i) {
      const int size = (areas[i].x1 - areas[i].x0) * (areas[i].y1 - areas[i].y0);
      // More than a twentieth of the area must change: an area of 100 x 60 needs over 300 points.
      EXPECT_GT(areas[i].changed, size / 20) << "difference " << i << " is hard to see";
    }
  }
}

// Lays each level's pieces on a grid with one counter for each board point. All counters must end
// at exactly 1, which rules out gaps and overlaps alike.
TEST(Jigsaw, PiecesAtTheirTargetsCoverTheBoardOnce) {
  const auto data =
      assetgen::JigsawData::load(std::string(NOLU_CONTENT_DIR) + "/games/jigsaw.json");
  const int boardTop = data.boardBottom + data.boardHeight;
  for (size_t level = 1; level <= data.levels.size(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::vector<int> cover(static_cast<size_t>(data.boardWidth) * data.boardHeight, 0);
    int outside = 0;
    const auto& targets = data.levels[level - 1].targets;
    for (size_t k = 0; k < targets.size(); ++k) {
      const auto piece = PackImage::load("gfx/SceneGame02/Puzzle" + std::to_string(level) + "/" +
                                         std::to_string(k + 1) + ".png");
      // The game centres each piece (anchor in the middle) on its target.
      const int left = targets[k].first - piece.width / 2;
      const int top = targets[k].second + piece.height / 2;
      for (int y = 0; y < piece.height; ++y)
        for (int x = 0; x < piece.width; ++x) {
          const uint8_t alpha = piece.at(x, y)[3];
          if (alpha == 0) continue;
          // Soft edges are not allowed: a half-transparent point would count as covered while the
          // board still showed through.
          EXPECT_EQ(alpha, 255);
          // Rows are counted down from the board's top edge, while targets have y growing upwards:
          // a piece whose top is 30 below boardTop starts at row 30.
          const int bx = left + x - data.boardLeft, by = boardTop - top + y;
          if (bx < 0 || by < 0 || bx >= data.boardWidth || by >= data.boardHeight) {
            ++outside;
            continue;
          }
          ++cover[static_cast<size_t>(by) * data.boardWidth + bx];
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(std::count(cover.begin(), cover.end(), 1), static_cast<long>(cover.size()))
        << "board points covered by no piece or by two";
  }
}

TEST(SpriteSheets, CellsSitSideBySideAndShowDifferentFrames) {
  int sheets = 0;
  for (const auto& entry : manifest().entries()) {
    if (!entry.data.contains("cells")) continue;
    ++sheets;
    SCOPED_TRACE(entry.file);
    const int cw = entry.data["cells"][0], ch = entry.data["cells"][1],
              count = entry.data["cells"][2];
    const auto image = PackImage::load(entry.file);
    // The cells stand in a single row, so the sheet is exactly count cells wide and one cell high.
    ASSERT_EQ(image.width, cw * count);
    ASSERT_EQ(image.height, ch);
    int differing = 0;
    for (int c = 0; c < count; ++c) {
      int opaque = 0;
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
          if (image.at(c * cw + x, y)[3] > 0) ++opaque;
          // Each later cell is compared with the first, adding the gap in alpha to the gap in
          // colour. The total runs over the whole sheet, so a single point that differs by more
          // than 60 is enough.
          if (c > 0 && std::abs(image.at(c * cw + x, y)[3] - image.at(x, y)[3]) +
                               channelDifference(image.at(c * cw + x, y), image.at(x, y)) >
                           60)
            ++differing;
        }
      EXPECT_GT(opaque, 0) << "cell " << c << " is empty";
    }
    EXPECT_GT(differing, 0) << "the cells show the same frame";
  }
  // Without a fixed count the test would pass if the entries lost their "cells". Adding or
  // removing a sheet means changing this number.
  EXPECT_EQ(sheets, 7);
}

TEST(CharacterPictures, StayInsideTheirPictureAndTheirCells) {
  // The story's characters off its pages: a tail or a hand that reaches the edge of its picture,
  // or of its cell in a sheet, is cut square where the screen shows it (the hens once lost their
  // tails this way, the menu's rooster its tail).
  const int margin = 2, faint = 12;
  for (const char* file : {"gfx/CharaA.png", "gfx/SceneGame03/Ayam.png", "gfx/TamatNenek.png"}) {
    SCOPED_TRACE(file);
    const Entry* entry = manifest().find(file);
    ASSERT_NE(entry, nullptr);
    // A picture without cells is treated as one cell of its full width, so the same loop serves
    // both kinds.
    const int cells = entry->data.contains("cells") ? entry->data["cells"][2].get<int>() : 1;
    const auto image = PackImage::load(file);
    const int cw = image.width / cells;
    for (int cell = 0; cell < cells; ++cell) {
      int touching = 0;
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < cw; ++x) {
          // Edges are taken for each cell, not for the sheet: in a cell 100 wide the columns 0, 1,
          // 98 and 99 count. Alpha up to 12 is let through as too faint to show a cut.
          const bool edge =
              x < margin || x >= cw - margin || y < margin || y >= image.height - margin;
          touching += edge && image.at(cell * cw + x, y)[3] > faint;
        }
      EXPECT_EQ(touching, 0) << "cell " << cell << " touches its edge at " << touching << " points";
    }
  }
}

}  // namespace
