#include "engine/nodes/label.h"

#include "engine/platform/platform.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

TEST(LabelTest, WithoutATextBoxTheLabelIsAsLargeAsItsText) {
  auto line = Label::createWithTTF("Raja dan permaisuri", "fonts/Arial.ttf", 20);
  EXPECT_EQ(line->contentSize(),
            platform().measureText("Raja dan permaisuri", "fonts/Arial.ttf", 20));
  EXPECT_GT(line->contentSize().width, 0);
  line->setString("Raja");
  EXPECT_EQ(line->contentSize(), platform().measureText("Raja", "fonts/Arial.ttf", 20));
}

TEST(LabelTest, ATextBoxKeepsItsSize) {
  auto score = Label::createWithTTF("0000", "fonts/MarkerFelt.ttf", 40, {120, 96},
                                    TextHAlign::Right, TextVAlign::Center);
  score->setString("0120");
  EXPECT_EQ(score->contentSize(), Size(120, 96));
  EXPECT_EQ(score->hAlign(), TextHAlign::Right);
  const auto dump = score->dump();
  EXPECT_EQ(dump["text"], "0120");
  EXPECT_EQ(dump["font"], "fonts/MarkerFelt.ttf");
  EXPECT_EQ(dump["fontSize"], 40);
}

TEST(LabelTest, RevisionChangesOnlyWithTextOrColour) {
  auto line = Label::createWithTTF("a", "fonts/Arial.ttf", 20);
  const unsigned start = line->revision();
  line->setString("a");
  line->setColor(Color3B::white());
  line->setPosition(5, 5);
  EXPECT_EQ(line->revision(), start);
  line->setString("b");
  line->setColor(Color3B::red());
  EXPECT_EQ(line->revision(), start + 2);
}

}  // namespace
}  // namespace engine::test
