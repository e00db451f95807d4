/*
 * Exercises how picture names become files, sprites and buttons, over assets that each test writes
 * itself. A name is put under the resource root and, unless it is raw, under the picture folder; a
 * file that is absent leaves a stored mark, while one that does not decode leaves none. The root
 * comes from the scrambled store and is cached in a static member, so a test that changes it has
 * to mind what was cached before.
 */
#include "engine/io/settings_store.h"
#include "service_test.h"
#include "services/res/quelto_res.h"
#include "services/userdata/quelto_user_data.h"

namespace {

class ResTest : public ServiceTest {};

TEST_F(ResTest, PictureNamesAreLookedUpUnderThePictureFolder) {
  addPicture("gfx/Title.png");
  addPicture("gfx/X.png");
  addPicture("SceneGame04/KartuTerbuka.png");
  struct Case {
    std::string name;
    bool raw;
    std::string file;
  };
  // The flag decides whether "gfx/" is put in front: "Title.png" without it becomes
  // "gfx/Title.png", while raw names are used as they stand.
  for (const Case& c :
       std::vector<Case>{{"Title.png", false, "gfx/Title.png"},
                         {"gfx/X.png", true, "gfx/X.png"},
                         {"SceneGame04/KartuTerbuka.png", true, "SceneGame04/KartuTerbuka.png"}}) {
    auto sprite = QueltoRes::createSprite(c.name, c.raw);
    ASSERT_TRUE(sprite) << c.name;
    ASSERT_TRUE(sprite->texture());
    EXPECT_EQ(sprite->texture()->path, c.file);
  }
  EXPECT_FALSE(app().logged("HILANG"));
}

TEST_F(ResTest, AMissingPictureIsLoggedAndMarkedAndGivesNoSprite) {
  EXPECT_FALSE(QueltoRes::createSprite("Nope.png", false));
  EXPECT_TRUE(app().logged("HILANG gfx/Nope.png"));
  // The default passed here is true, so false can only come from a mark that createSprite stored.
  EXPECT_FALSE(QueltoUserData::LoadBoolData("assetLoaded", true));
  EXPECT_FALSE(QueltoRes::createSprite("gfx/Nope.png", true));
  EXPECT_FALSE(QueltoRes::createButton("Nope.png", 0, false));
}

TEST_F(ResTest, APictureThatDoesNotDecodeGivesNoSpriteAndNoMark) {
  // The file exists, so this takes another path than an absent one: the decoder fails, and the
  // stored mark stays unset.
  ASSERT_TRUE(test_support::writeFile(assetsDir(), "gfx/Broken.png", "not a picture"));
  EXPECT_FALSE(QueltoRes::createSprite("Broken.png", false));
  EXPECT_FALSE(app().logged("HILANG"));
  EXPECT_TRUE(QueltoUserData::LoadBoolData("assetLoaded", true));
}

TEST_F(ResTest, PressedPictureOffsetsKeepTheChosenEdge) {
  addPicture("gfx/Button.png", 100, 50);
  auto sprite = QueltoRes::createSprite("Button.png", false);
  ASSERT_TRUE(sprite);
  struct Case {
    int code;
    engine::Vec2 offset;
  };
  // Shrinking a 100 by 50 picture to 0.9 leaves 10 by 5 units free. Half of that, (5, 2.5), keeps
  // the centre; none or all of it on an axis keeps one edge in place, so code 2 moves by the full
  // (10, 5). A code outside the list, such as -1, acts like 8.
  for (const Case& c : std::vector<Case>{{0, {5, 2.5f}},
                                         {1, {5, 5}},
                                         {2, {10, 5}},
                                         {3, {10, 2.5f}},
                                         {4, {10, 0}},
                                         {5, {5, 0}},
                                         {6, {0, 0}},
                                         {7, {0, 2.5f}},
                                         {8, {0, 5}},
                                         {-1, {0, 5}}}) {
    engine::Vec2 offset = QueltoRes::getButtonPosition(sprite.get(), c.code);
    EXPECT_FLOAT_EQ(offset.x, c.offset.x) << c.code;
    EXPECT_FLOAT_EQ(offset.y, c.offset.y) << c.code;
  }
}

TEST_F(ResTest, ButtonsHaveAGrayShrunkPressedPicture) {
  addPicture("gfx/Button.png", 100, 50);
  auto button = QueltoRes::createButton("Button.png", 0, false);
  ASSERT_TRUE(button);
  engine::Sprite* normal = button->normalImage();
  engine::Sprite* selected = button->selectedImage();
  engine::Sprite* disabled = button->disabledImage();
  ASSERT_TRUE(normal && selected && disabled);
  EXPECT_EQ(normal->color(), engine::Color3B::white());
  EXPECT_EQ(selected->color(), engine::Color3B::gray());
  EXPECT_EQ(disabled->color(), engine::Color3B::gray());
  EXPECT_FLOAT_EQ(selected->scale(), 0.9f);
  EXPECT_FLOAT_EQ(disabled->scale(), 1.0f);
  // Code 0 was passed to createButton, so the shift is the centring offset from the table above.
  engine::Vec2 shift = selected->position() - normal->position();
  EXPECT_FLOAT_EQ(shift.x, 5);
  EXPECT_FLOAT_EQ(shift.y, 2.5f);
  // The shrunk picture stays centred on the unshrunk one.
  engine::Rect pressed = selected->boundingBox();
  engine::Rect unpressed = normal->boundingBox();
  EXPECT_NEAR(pressed.minX() + pressed.size.width / 2, unpressed.minX() + unpressed.size.width / 2,
              1e-3);
  EXPECT_NEAR(pressed.minY() + pressed.size.height / 2,
              unpressed.minY() + unpressed.size.height / 2, 1e-3);
  button->activate();  // a press without a callback of the caller does nothing
}

TEST_F(ResTest, TheResourceRootIsCachedOnlyOnceItIsLongerThanFourCharacters) {
  // "ab" is returned but not kept, so the next stored value is seen. "pack/" has five characters
  // and is kept, which hides "other/".
  QueltoUserData::SaveStringData("resourcespath", "ab");
  EXPECT_EQ(QueltoRes::getResourcesPath(), "ab");
  QueltoUserData::SaveStringData("resourcespath", "pack/");
  EXPECT_EQ(QueltoRes::getResourcesPath(), "pack/");
  QueltoUserData::SaveStringData("resourcespath", "other/");
  EXPECT_EQ(QueltoRes::getResourcesPath(), "pack/");

  addPicture("pack/gfx/Title.png");
  auto sprite = QueltoRes::createSprite("Title.png", false);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture()->path, "pack/gfx/Title.png");
}

// A stored root may only name a folder of the packaged files; another is reported once and the
// default (no root) is used, as for a stored value that is not scrambled text.
TEST_F(ResTest, ARootThatLeavesThePackagedFilesIsNotUsed) {
  struct Case {
    const char* stored;
    bool used;
  };
  // What counts is where the path ends up, not whether it contains "..": "a/../pack/" stays inside
  // the packaged files, while "pack/../../" ends one folder above them.
  const Case cases[] = {
      {"pack/", true},      {"a/../pack/", true},   {"./pack/", true}, {"/etc/", false},
      {"../../../", false}, {"pack/../../", false}, {"/", false},      {"..", false},
  };
  for (const Case& c : cases) {
    // The cached root has to go before each case, or the first "pack/" would answer for the rest.
    QueltoRes::respath.clear();
    app().host().clearEvents();
    QueltoUserData::SaveStringData("resourcespath", c.stored);
    const std::string root = c.used ? c.stored : "";
    EXPECT_EQ(QueltoRes::getResourcesPath(), root) << c.stored;
    // Asking again must give the same root without a second report, which the count below checks.
    EXPECT_EQ(QueltoRes::getResourcesPath(), root) << c.stored;
    int reports = 0;
    for (const auto& line : app().logLines())
      reports += line.find("resourcespath") != std::string::npos;
    EXPECT_EQ(reports, c.used ? 0 : 1) << c.stored;
  }
}

}  // namespace
