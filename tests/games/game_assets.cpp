#include "game_assets.h"

#include <memory>
#include <utility>
#include <vector>

#include "test_files.h"

namespace games_test {

namespace {

// The name is relative to gfx/ and may contain a subfolder.
struct Picture {
  std::string name;
  int width, height;
};

std::vector<Picture> pictures() {
  // The card, basket, egg and button sizes repeat the constants in game_assets.h and have to
  // change together with them: the basket edge test takes half of kBasketSize, while the scene
  // gets the width of the picture written here.
  std::vector<Picture> list{
      {"BackgroundNotif.jpg", 1024, 768},
      {"PanelTimer.png", 240, 96},
      {"PanelScore.png", 240, 96},
      {"ButtonHome.png", 80, 80},
      {"ResultsBintangGold.png", 60, 60},
      {"ResultsBintangAbu.png", 60, 60},
      {"ResultsDialogBox.png", 800, 500},
      {"ResultsTitle.png", 400, 100},
      {"ResultsPanelSkordanBintang.png", 560, 160},
      {"ResultsButtonMainLagi.png", 120, 120},
      {"ResultsButtonMenu.png", 120, 120},
      {"SceneGame04/KartuTertutup.png", 160, 200},
      {"SceneGame04/KartuTerbuka.png", 160, 200},
      {"SceneGame01/Help.png", 400, 300},
      {"SceneGame01/crystal.png", 32, 32},
      {"SceneGame02/PanelPlay.png", 600, 500},
      {"SceneGame02/PanelButtonPuzzle.png", 140, 600},
      {"SceneGame02/Help.png", 200, 200},
      {"SceneGame02/ButtonPilihJumlahPuzzle.png", 100, 100},
      {"SceneGame03/Background.jpg", 1024, 768},
      {"SceneGame03/Ayam.png", 288, 156},
      {"SceneGame03/Keranjang.png", 240, 120},
      {"SceneGame03/ApelUtuh.png", 50, 60},
      {"SceneGame03/ApelPecah.png", 60, 40},
      {"ButtonPrev.png", 120, 120},
      {"ButtonNext.png", 120, 120},
      {"PoinPlus10.png", 80, 50},
      {"PoinMinus2.png", 80, 50},
  };
  for (const char* name :
       {"Gambar01Jeruk", "Gambar02Rambutan", "Gambar03Burung", "Gambar04Kipas", "Gambar05Cermin",
        "Gambar06Vas", "Gambar07Bingkai", "Gambar08Mangkuk", "Gambar09Sigung", "Gambar10Buntelan",
        "Gambar11Kumbang", "Gambar12Kadal", "Gambar13Telur", "Gambar14AyamJago"}) {
    list.push_back({std::string("SceneGame04/") + name + ".png", 120, 120});
  }
  for (int n = 1; n <= 4; ++n)
    list.push_back({"ButtonPermainan" + std::to_string(n) + ".png", 300, 300});
  for (int n = 1; n <= 5; ++n)
    list.push_back({"ResultsHasil" + std::to_string(n) + ".png", 300, 120});
  for (int p = 1; p <= 5; ++p) {
    for (const char* side : {"A", "B"}) {
      list.push_back({"SceneGame01/Gambar" + std::to_string(p) + side + ".jpg", 460, 560});
    }
  }
  // The piece count is paired with its two-digit spelling because the outlines use the plain
  // number and the buttons the padded one: Panel9.png, but ButtonPuzzle09.png.
  const std::vector<std::pair<int, const char*>> levels{
      {2, "02"}, {4, "04"}, {6, "06"}, {9, "09"}, {16, "16"}};
  for (size_t l = 0; l < levels.size(); ++l) {
    auto [pieces, digits] = levels[l];
    list.push_back({"SceneGame02/Panel" + std::to_string(pieces) + ".png", 600, 500});
    list.push_back({std::string("SceneGame02/ButtonPuzzle") + digits + ".png", 100, 90});
    // The folder is numbered by the level's place in the list, not by its piece count. For l = 3
    // this adds Puzzle4/1.png to Puzzle4/9.png; over the five levels it makes 2 + 4 + 6 + 9 + 16 =
    // 37 pieces.
    for (int k = 1; k <= pieces; ++k) {
      list.push_back(
          {"SceneGame02/Puzzle" + std::to_string(l + 1) + "/" + std::to_string(k) + ".png", 100,
           100});
    }
  }
  return list;
}

constexpr const char* kSounds[] = {"touch",
                                   "star",
                                   "starall",
                                   "kartu",
                                   "kartu_back",
                                   "timering",
                                   "applause",
                                   "result1",
                                   "result2",
                                   "result3",
                                   "result4",
                                   "result5",
                                   "salah",
                                   "timertick",
                                   "timetick",
                                   "ayambertelur",
                                   "telurpluk",
                                   "telursrek",
                                   "general_dapatkah_kamu_mencari_lima_perbedaan"};

// Returned by pointer, so that ownership of the folder passes to the caller, which has to keep it
// as long as the files are needed.
std::unique_ptr<test_support::TempDir> makeAssets() {
  auto dir = std::make_unique<test_support::TempDir>("nolu-game-assets");
  for (const Picture& p : pictures()) {
    test_support::writePicture(dir->path(), "gfx/" + p.name, p.width, p.height);
  }
  // applause and starall are in this list too, so their longer versions are written after the
  // loop; the other way round, the loop would write the same paths again at 0.1 s.
  for (const char* sound : kSounds) {
    test_support::writeSound(dir->path(), std::string("sfx/") + sound + ".ogg", 0.1);
  }
  test_support::writeSound(dir->path(), "sfx/theme_play.ogg", 2);
  // As long as the pack's: they still play when the result scene may be closed.
  test_support::writeSound(dir->path(), "sfx/applause.ogg", 2.2);
  test_support::writeSound(dir->path(), "sfx/starall.ogg", 1.6);
  return dir;
}

}  // namespace

const std::string& gameAssetsDir() {
  // A static local is set up once, on the first call, and lives until the program ends, so the
  // folder object outlasts the tests that use its path.
  static const std::unique_ptr<test_support::TempDir> dir = makeAssets();
  return dir->path();
}

}  // namespace games_test
