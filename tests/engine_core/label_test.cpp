/*
 * Checks how a Label gets its size, counts its revisions and keeps a marked range. The labels are
 * built directly, with no scene running. Expected sizes come from the platform's own text
 * measurement, so no pixel widths are fixed here; only a label created with a text box has a size
 * known beforehand.
 */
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

// The same text, the white a new label already has and a move leave the count alone. One real text
// change and one real colour change add one each, hence start + 2.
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

TEST(LabelTest, AMarkedRunLiesInTheTextAndGoesWithIt) {
  auto line = Label::createWithTTF("Raja marah.", "fonts/Arial.ttf", 20);
  const unsigned start = line->revision();
  EXPECT_FALSE(line->dump().contains("marked"));
  line->setMarkedRange(5, 10);
  EXPECT_EQ(line->dump()["marked"], "marah");
  EXPECT_EQ(line->revision(), start + 1);
  line->setMarkedRange(5, 10);
  EXPECT_EQ(line->revision(), start + 1) << "the same mark is no change";
  // The range is half-open: [5, 10) gave the five letters from index 5 to 9. The text has 11
  // characters, so an end of 99 is cut to 11 and takes in the full stop.
  line->setMarkedRange(5, 99);
  EXPECT_EQ(line->dump()["marked"], "marah.") << "cut to the text";
  // An empty range, a reversed one and one starting past the 11 characters leave no mark; the
  // first of them also has to clear the mark set above.
  for (auto [begin, end] : {std::pair<size_t, size_t>{3, 3}, {8, 2}, {40, 50}}) {
    line->setMarkedRange(begin, end);
    EXPECT_FALSE(line->hasMark()) << begin << " " << end;
  }
  line->setMarkedRange(0, 4);
  line->setString("Ratu");
  EXPECT_FALSE(line->hasMark()) << "a new text drops the mark";
}

}  // namespace
}  // namespace engine::test
