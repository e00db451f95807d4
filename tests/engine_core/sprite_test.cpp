/*
 * Tests sprites made from picture files and from cells of a sheet. Small PNG headers written to a
 * temporary folder supply the sizes; the sprite takes its content size from the picture or from
 * the cell's rect. An animation then swaps the cells frame by frame on a running layer, and failed
 * loads are read back from the log events.
 */
#include "engine/nodes/sprite.h"

#include "engine/actions/actions.h"
#include "engine_fixture.h"
#include "picture_files.h"

namespace engine::test {
namespace {

// The picture folder sets the search path and empties the texture cache when it is made and again
// when it goes, so a picture cached under the same name by another test cannot be served here.
class SpriteTest : public EngineTest {
 protected:
  PictureFolder pictures_;
};

TEST_F(SpriteTest, FromAFileTheSpriteHasThePictureSize) {
  pictures_.png("gfx/Title.png", 300, 120);
  auto sprite = Sprite::create("gfx/Title.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->contentSize(), Size(300, 120));
  EXPECT_EQ(sprite->anchorPoint(), Vec2(0.5f, 0.5f));
  const auto dump = sprite->dump();
  EXPECT_EQ(dump["type"], "Sprite");
  EXPECT_EQ(dump["file"], "gfx/Title.png");
  EXPECT_FALSE(dump.contains("rect"));
}

TEST_F(SpriteTest, AMissingOrBrokenPictureGivesNoSpriteAndALogLine) {
  pictures_.write("gfx/Broken.png", "not a picture");
  EXPECT_EQ(Sprite::create("gfx/Missing.png"), nullptr);
  EXPECT_EQ(Sprite::create("gfx/Broken.png"), nullptr);
  // One line for each failed create, in call order: the missing file first, then the one whose
  // bytes are no PNG.
  const auto logs = eventsOf("log");
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_NE(logs[0]["text"].get<std::string>().find("gfx/Missing.png"), std::string::npos);
  EXPECT_NE(logs[1]["text"].get<std::string>().find("gfx/Broken.png"), std::string::npos);
}

TEST_F(SpriteTest, ReloadingFromAnotherFileKeepsPlaceAndScale) {
  pictures_.png("IconMore1.png", 100, 100);
  pictures_.png("IconMore2.png", 80, 90);
  auto icon = Sprite::create("IconMore1.png");
  icon->setPosition(70, 85);
  icon->setScale(0.65f);
  EXPECT_TRUE(icon->initWithFile("IconMore2.png"));
  // No such file was written, so this load fails. The checks below show that a failed load keeps
  // the picture loaded before it, along with position and scale.
  EXPECT_FALSE(icon->initWithFile("IconMore9.png"));
  EXPECT_EQ(icon->position(), Vec2(70, 85));
  EXPECT_EQ(icon->scale(), 0.65f);
  EXPECT_EQ(icon->contentSize(), Size(80, 90));
  EXPECT_EQ(icon->dump()["file"], "IconMore2.png");
}

TEST_F(SpriteTest, ASheetCellShowsItsRectAndFramesStepThroughCells) {
  pictures_.png("gfx/SceneRead01/PermaisuriMata.png", 64, 32);
  auto sheet = TextureCache::instance().addImage("gfx/SceneRead01/PermaisuriMata.png");
  auto cell0 = SpriteFrame::create(sheet, Rect(0, 0, 32, 32));
  auto cell1 = SpriteFrame::create(sheet, Rect(32, 0, 32, 32));
  auto eyes = Sprite::createWithSpriteFrame(cell0);
  EXPECT_EQ(eyes->contentSize(), Size(32, 32));
  EXPECT_EQ(eyes->dump()["rect"], nlohmann::json::parse("[0, 0, 32, 32]"));

  auto layer = Layer::create();
  layer->addChild(eyes);
  runScene(layer);
  // The sprite starts on cell 0 and the animation on cell 1, so the first recorded frame already
  // shows whether the animation took effect. Four cells of 0.1 s last 24 frames.
  eyes->runAction(Animate::create(Animation::create({cell1, cell1, cell1, cell0}, 0.1f)));
  std::vector<float> cellX;
  for (int i = 0; i < 24; ++i) {
    frames(1);
    cellX.push_back(eyes->textureRect().origin.x);
  }
  // Three cells of 0.1 s show cell 1; the last cell, from 0.3 s, is cell 0.
  std::vector<float> expected(17, 32);
  // 0.3 s is reached on frame 18, so frames 1 to 17 show x = 32 and the remaining seven show x =
  // 0. On frame 24 the action is complete and must be gone.
  expected.resize(24, 0);
  EXPECT_EQ(cellX, expected);
  EXPECT_EQ(eyes->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::test
