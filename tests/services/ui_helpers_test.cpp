/*
 * Checks the small layout helpers that scenes share: changing an anchor without moving the
 * picture, placing a child from its parent's centre, decorating a button and drawing a random
 * integer. Positions are worked out by hand from sizes and scales, so a change to the helpers'
 * arithmetic shows up as a wrong number.
 */
#include "app/global_var.h"
#include "engine/base/random.h"
#include "service_test.h"
#include "services/res/quelto_res.h"

namespace {

class UiHelpersTest : public ServiceTest {};

TEST_F(UiHelpersTest, SetAnchorKeepsThePictureInPlace) {
  struct Case {
    engine::Vec2 from, to;
    float scaleX, scaleY;
    engine::Vec2 position;
  };
  // In the first case the 100 by 40 node is centred on (200, 300), so its lower left corner is at
  // (150, 280). In the third, scaling makes it 200 by 20 from that corner, which puts the centre
  // at (300, 310).
  for (const Case& c : std::vector<Case>{{{0.5f, 0.5f}, {0, 0}, 1, 1, {150, 280}},
                                         {{0.5f, 0.5f}, {1, 1}, 1, 1, {250, 320}},
                                         {{0, 0}, {0.5f, 0.5f}, 2, 0.5f, {300, 310}}}) {
    auto node = engine::Node::create();
    node->setContentSize({100, 40});
    node->setAnchorPoint(c.from);
    node->setScale(c.scaleX, c.scaleY);
    node->setPosition(200, 300);
    engine::Rect before = node->boundingBox();
    GlobalVar::setAnchor(node.get(), c.to);
    EXPECT_EQ(node->anchorPoint(), c.to);
    EXPECT_FLOAT_EQ(node->position().x, c.position.x);
    EXPECT_FLOAT_EQ(node->position().y, c.position.y);
    EXPECT_EQ(node->boundingBox(), before);
  }
}

TEST_F(UiHelpersTest, AddChildFromParentPlacesRelativeToTheParentsCentre) {
  auto parent = engine::Node::create();
  parent->setContentSize({200, 100});
  auto node = engine::Node::create();
  GlobalVar::addChildFromParent(node, parent.get(), -10, 5);
  EXPECT_EQ(node->parent(), parent.get());
  // Half of 200 by 100 is (100, 50), and the offset (-10, 5) gives (90, 55).
  EXPECT_EQ(node->position(), engine::Vec2(90, 55));

  auto other = engine::Node::create();
  other->setContentSize({40, 20});
  GlobalVar::addChildFromParent(node, other.get(), 0, 0);
  EXPECT_EQ(node->parent(), other.get());
  EXPECT_TRUE(parent->children().empty());
  // The node's earlier position counts too: the new parent's half size (20, 10) is added to (90,
  // 55). A node that is moved between parents therefore does not start again from the centre.
  EXPECT_EQ(node->position(), engine::Vec2(110, 65));
}

TEST_F(UiHelpersTest, ButtonDecorationsGoOnAllThreePictures) {
  addPicture("gfx/Button.png", 80, 40);
  addPicture("gfx/Badge.png", 10, 10);
  for (bool keepPlace : {false, true}) {
    SCOPED_TRACE(keepPlace ? "keep place" : "centred");
    auto button = QueltoRes::createButton("Button.png", 0, false);
    ASSERT_TRUE(button);
    button->setPosition(300, 200);
    auto badge = QueltoRes::createSprite("Badge.png", false);
    badge->setPosition(310, 215);
    badge->setScale(0.5f);
    badge->setName("badge");
    GlobalVar::addChildNodeToButton(badge, button.get(), keepPlace, 30, 10);
    // Keeping the place turns the badge's scene position into the picture's own coordinates, (50,
    // 35), and leaves the offset 30, 10 unused. Otherwise the badge's position is ignored and the
    // offset counts from the picture's centre, giving (70, 30).
    engine::Vec2 expected =
        keepPlace ? engine::Vec2(310 + 40 - 300, 215 + 20 - 200) : engine::Vec2(40 + 30, 20 + 10);
    for (engine::Sprite* state :
         {button->normalImage(), button->selectedImage(), button->disabledImage()}) {
      ASSERT_EQ(state->children().size(), 1u);
      const auto& decoration = state->children().front();
      EXPECT_EQ(decoration->position(), expected);
      EXPECT_EQ(decoration->name(), "badge");
      EXPECT_FLOAT_EQ(decoration->scale(), 0.5f);
      EXPECT_TRUE(state->cascadeColorEnabled());
      EXPECT_TRUE(state->cascadeOpacityEnabled());
    }
    // The badge itself goes on the normal picture; the other two carry separate nodes with the
    // same name, scale and position.
    EXPECT_EQ(button->normalImage()->children().front().get(), badge.get());
    EXPECT_EQ(button->selectedImage()->children().front()->displayedColor(),
              engine::Color3B::gray());
  }
}

TEST_F(UiHelpersTest, RandomIntegersStayInRange) {
  engine::random::seed(7);
  for (int i = 0; i < 200; ++i) {
    // Equal bounds are allowed and leave one possible result.
    EXPECT_EQ(GlobalVar::getRandom(3, 3), 3);
    int value = GlobalVar::getRandom(-2, 4);
    EXPECT_GE(value, -2);
    EXPECT_LE(value, 4);
  }
}

}  // namespace
