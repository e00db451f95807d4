// The interface pictures, read back from the generated pack and laid out where the screens put
// them: what must lie on a panel's paper lies there, and nothing covers what must be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pack_image.h"

namespace {

// A picture of the pack as a screen shows it: centred on a design point (y up) at a scale.
struct Placed {
  std::string file;
  double x, y, scale = 1;
};

struct Point {
  double x, y;
};

class OnScreen {
 public:
  explicit OnScreen(const Placed& p) : placed_(p), image_(PackImage::load(p.file)) {}
  // Calls visit with the design point of every pixel of the picture that is more opaque than half.
  void forEachOpaque(const std::function<void(Point)>& visit) const {
    for (int j = 0; j < image_.height; ++j)
      for (int i = 0; i < image_.width; ++i)
        if (image_.at(i, j)[3] > 128)
          visit({placed_.x + (i + 0.5 - image_.width / 2.0) * placed_.scale,
                 placed_.y + (image_.height / 2.0 - j - 0.5) * placed_.scale});
  }
  // The pixel under a design point, or nullptr outside the picture.
  const uint8_t* at(Point p) const {
    const int i =
        static_cast<int>(std::floor((p.x - placed_.x) / placed_.scale + image_.width / 2.0));
    const int j =
        static_cast<int>(std::floor(image_.height / 2.0 - (p.y - placed_.y) / placed_.scale));
    if (i < 0 || j < 0 || i >= image_.width || j >= image_.height) return nullptr;
    return image_.at(i, j);
  }
  const PackImage& image() const { return image_; }

 private:
  Placed placed_;
  PackImage image_;
};

double luminance(const uint8_t* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

// Paper is the light field inside a panel's wooden rim; the rim and its ink are darker.
bool onPaper(const uint8_t* p) { return p && p[3] > 250 && luminance(p) > 215; }

// How many opaque points of the picture do not lie on the panel's paper.
int offPaper(const OnScreen& picture, const OnScreen& panel) {
  int off = 0;
  picture.forEachOpaque([&](Point p) { off += !onPaper(panel.at(p)); });
  return off;
}

TEST(InterfaceLayout, ChooserPreviewsAndGameCardsLieOnThePanelsPaper) {
  const OnScreen panel({"gfx/PanelPilihHalaman.png", 512, 384});
  std::vector<Placed> pictures;
  // The selected preview pulses between 0.75 and 0.9.
  for (int n = 1; n <= 12; ++n)
    pictures.push_back({"gfx/PreviewScene" + std::to_string(n) + ".png",
                        128.0 + 256 * ((n - 1) % 4), 545.0 - 160 * ((n - 1) / 4), 0.9});
  for (int g = 1; g <= 4; ++g)
    pictures.push_back(
        {"gfx/ButtonPermainan" + std::to_string(g) + ".png", 128.0 + 256 * (g - 1), 384});
  for (const auto& placed : pictures) {
    SCOPED_TRACE(placed.file);
    const OnScreen picture(placed);
    EXPECT_EQ(offPaper(picture, panel), 0);
  }
  for (int n = 1; n <= 12; ++n) {
    const PackImage preview = PackImage::load("gfx/PreviewScene" + std::to_string(n) + ".png");
    int shown = 0;
    for (int corner = 0; corner < 4; ++corner)
      shown += preview.at(corner % 2 ? preview.width - 1 : 0,
                          corner / 2 ? preview.height - 1 : 0)[3] != 0;
    EXPECT_EQ(shown, 0) << "preview " << n << ": corners of the page outside its rounded mount";
  }
}

TEST(InterfaceLayout, MemoryCardPicturesAreWholeAndCentred) {
  // Whole: a margin on every side, nothing cut by the picture's edge; centred on the card.
  const char* cards[] = {"01Jeruk",   "02Rambutan", "03Burung",  "04Kipas",   "05Cermin",
                         "06Vas",     "07Bingkai",  "08Mangkuk", "09Sigung",  "10Buntelan",
                         "11Kumbang", "12Kadal",    "13Telur",   "14AyamJago"};
  for (const char* card : cards) {
    SCOPED_TRACE(card);
    const PackImage image = PackImage::load(std::string("gfx/SceneGame04/Gambar") + card + ".png");
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int j = 0; j < image.height; ++j)
      for (int i = 0; i < image.width; ++i)
        if (image.at(i, j)[3] > 128) {
          left = std::min(left, i), right = std::max(right, i);
          top = std::min(top, j), bottom = std::max(bottom, j);
        }
    ASSERT_GE(right, 0) << "empty";
    EXPECT_GE(std::min({left, top, image.width - 1 - right, image.height - 1 - bottom}), 4);
    EXPECT_LE(std::abs(left + right - (image.width - 1)), 8);
    EXPECT_LE(std::abs(top + bottom - (image.height - 1)), 8);
  }
}

TEST(InterfaceLayout, SettingsStickerSheetLiesInTheDialogAndItsCaptionClearOfTheButton) {
  const OnScreen dialog({"gfx/PanelDialog.png", 512, 380});
  const OnScreen sheet({"gfx/SettingDapatkanSticker.png", 302, 375});
  EXPECT_EQ(offPaper(sheet, dialog), 0);
  // The caption sits 5 points under the sheet; the button is drawn over it.
  const OnScreen caption({"internal/MoreApps/PanelGameAd.png", 302, 375 - 220 - 30 - 5});
  const OnScreen button({"gfx/SettingButtonUnduhSticker.png", 302, 80});
  int covered = 0;
  caption.forEachOpaque([&](Point p) {
    const uint8_t* b = button.at(p);
    covered += b && b[3] > 128;
  });
  EXPECT_EQ(covered, 0);
}

TEST(InterfaceLayout, NarrationLinesCrossNoLineOfThePanel) {
  // The panel hangs from the top of the screen (its centre at 704, 128 high); the lines' centres
  // are at 747, 721, 695 and 669, a label of size 20 about 24 high, and 30 points kept clear at
  // each side of the 840 wide panel.
  const PackImage panel = PackImage::load("gfx/PanelStory.png");
  const int top = 768 - (747 + 12), bottom = 768 - (669 - 12);
  int dark = 0;
  for (int j = top; j <= bottom; ++j)
    for (int i = 30; i < panel.width - 30; ++i) dark += !onPaper(panel.at(i, j));
  EXPECT_EQ(dark, 0);
}

TEST(InterfaceLayout, SplashBarFillRunsInsideItsTrack) {
  const OnScreen frame({"gfx/SplashBar.png", 512, 159});
  const OnScreen fill({"gfx/SplashBarFull.png", 512, 224});
  int outside = 0;
  fill.forEachOpaque([&](Point p) {
    const uint8_t* under = frame.at(p);
    outside += !under || under[3] < 250 || luminance(under) > 120;
  });
  EXPECT_EQ(outside, 0) << "points of the fill that do not lie on the dark track";
}

TEST(InterfaceLayout, MoreStoriesIconsStayInsideTheirRing) {
  // Every point of the icon must have the ring further out on its ray from the ring's centre.
  const Point centre{70, 80};
  const OnScreen ring({"internal/MoreApps/ButtonMoreStories.png", centre.x, centre.y, 0.6});
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const OnScreen icon({"internal/MoreApps/IconMore" + std::to_string(n) + ".png", 70, 85, 0.65});
    int loose = 0;
    icon.forEachOpaque([&](Point p) {
      const double dx = p.x - centre.x, dy = p.y - centre.y, d = std::hypot(dx, dy);
      if (d < 1) return;
      for (double r = d; r < 70; r += 0.5) {
        const uint8_t* q = ring.at({centre.x + dx / d * r, centre.y + dy / d * r});
        if (q && q[3] > 250) return;
      }
      ++loose;
    });
    EXPECT_EQ(loose, 0);
  }
}

}  // namespace
