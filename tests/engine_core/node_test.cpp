/*
 * Covers the Node base: its geometry, the order and ownership of children, inherited opacity and
 * colour, running state and the JSON dump. Geometry, tree and look tests use bare nodes, while the
 * NodeRunning tests need the engine fixture because a node runs only as part of a running scene.
 * Coordinates have y pointing up, and a node's position is where its anchor point lies in the
 * parent.
 */
#include "engine/nodes/node.h"

#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// Allows a small error, because rotated corners come from float sines and cosines and seldom land
// on whole numbers.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.minX(), x, 1e-3f);
  EXPECT_NEAR(r.minY(), y, 1e-3f);
  EXPECT_NEAR(r.size.width, w, 1e-3f);
  EXPECT_NEAR(r.size.height, h, 1e-3f);
}

NodePtr box(float w, float h) {
  auto n = Node::create();
  n->setContentSize({w, h});
  return n;
}

// The anchor stays on (200, 300) throughout. With the anchor in the middle the 100 x 40 box starts
// at 200 - 50 = 150 and 300 - 20 = 280. Scaled by 2 and 0.5 it is 200 x 20 and starts at 100, 290.
// Turned by 90 degrees at scale 1 its sides swap, giving 40 x 100 from 180, 250.
TEST(NodeGeometry, BoundingBoxFollowsAnchorScaleAndRotation) {
  auto n = box(100, 40);
  n->setPosition(200, 300);
  expectRect(n->boundingBox(), 200, 300, 100, 40);
  n->setAnchorPoint({0.5f, 0.5f});
  expectRect(n->boundingBox(), 150, 280, 100, 40);
  n->setScale(2, 0.5f);
  expectRect(n->boundingBox(), 100, 290, 200, 20);
  n->setScale(1);
  n->setRotation(90);
  expectRect(n->boundingBox(), 180, 250, 40, 100);
}

TEST(NodeGeometry, RotationIsClockwise) {
  auto n = box(10, 10);
  n->setRotation(90);
  // The local x axis turns to point down.
  const Vec2 p = n->nodeToParentTransform().apply({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-4f);
  EXPECT_NEAR(p.y, -10, 1e-4f);
}

TEST(NodeGeometry, AtScaleZeroANodeCannotBeHit) {
  auto n = box(100, 40);
  n->setAnchorPoint({0.5f, 0.5f});
  n->setPosition(70, 80);
  EXPECT_TRUE(hits(n.get(), {70, 80}));
  // The centred box spans 20 to 120 by 60 to 100, so this is exactly its upper right corner; one
  // unit further right misses.
  EXPECT_TRUE(hits(n.get(), {120, 100})) << "edges count";
  EXPECT_FALSE(hits(n.get(), {121, 100}));
  // At scale 0 the box shrinks to a point and its transform has no inverse, so even a touch on the
  // node's position must miss.
  n->setScale(0);
  EXPECT_FALSE(hits(n.get(), {70, 80}));
}

TEST(NodeGeometry, WorldConversionGoesThroughTheParents) {
  auto parent = box(200, 200);
  parent->setPosition(100, 100);
  parent->setScale(2);
  auto child = box(10, 10);
  child->setPosition(5, 5);
  parent->addChild(child);
  // The child's origin is at (5, 5) in a parent scaled by 2 and placed at (100, 100): 100 + 2 * 5
  // = 110 on both axes. The way back must undo both steps.
  const Vec2 world = child->convertToWorldSpace({0, 0});
  EXPECT_NEAR(world.x, 110, 1e-4f);
  EXPECT_NEAR(world.y, 110, 1e-4f);
  const Vec2 back = child->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, 0, 1e-4f);
  EXPECT_NEAR(back.y, 0, 1e-4f);
}

TEST(NodeTree, ChildrenSortByZThenArrival) {
  auto parent = Node::create();
  auto a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
  parent->addChild(a, 1);
  parent->addChild(b, 0);
  parent->addChild(c, 1);
  parent->addChild(d, -1);
  auto order = [&] {
    std::vector<Node*> out;
    for (auto& n : parent->children()) out.push_back(n.get());
    return out;
  };
  EXPECT_EQ(order(), (std::vector<Node*>{d.get(), b.get(), a.get(), c.get()}));
  // Now a, b and c share z 1. The tie is broken by when each was added, not by when its z changed,
  // so b goes between a and c and not to the end.
  b->setLocalZOrder(1);
  EXPECT_EQ(order(), (std::vector<Node*>{d.get(), a.get(), b.get(), c.get()}));
}

TEST(NodeTree, TagsAndRefusedAdds) {
  auto parent = Node::create();
  auto a = Node::create();
  parent->addChild(a, 0, 212);
  EXPECT_EQ(parent->getChildByTag(212), a.get());
  EXPECT_EQ(parent->getChildByTag(213), nullptr);
  auto other = Node::create();
  // The second add is refused and does not move the node: a stays with its first parent until it
  // is removed from it.
  other->addChild(a);
  EXPECT_EQ(a->parent(), parent.get()) << "a node has one parent";
  parent->addChild(nullptr);
  EXPECT_EQ(parent->children().size(), 1u);
}

// Cascading is off at first, so the child shows its own values. Once on, the parent's values
// multiply in: 255 * 128 / 255 = 128, and white times 166 gives 166.
TEST(NodeLook, OpacityAndColourCascadeOnlyWhereEnabled) {
  auto parent = Node::create();
  auto child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  parent->setColor({166, 166, 166});
  child->setOpacity(255);
  EXPECT_EQ(child->displayedOpacity(), 255);
  EXPECT_EQ(child->displayedColor(), Color3B::white());
  parent->setCascadeOpacityEnabled(true);
  parent->setCascadeColorEnabled(true);
  EXPECT_EQ(child->displayedOpacity(), 128);
  EXPECT_EQ(child->displayedColor(), (Color3B{166, 166, 166}));
}

class NodeRunning : public EngineTest {};

TEST_F(NodeRunning, AddingToARunningSceneRunsTheSubtree) {
  auto layer = Layer::create();
  runScene(layer);
  auto parent = Node::create();
  auto child = Node::create();
  // A subtree built off the scene does not run. Adding its root to the running layer must reach
  // the grandchild too, and removing the root must stop it again.
  parent->addChild(child);
  EXPECT_FALSE(child->isRunning());
  layer->addChild(parent);
  EXPECT_TRUE(child->isRunning());
  parent->removeFromParent();
  EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeRunning, DumpGivesTheNodeFields) {
  // The dump gives the engine type "Layer" for a derived class, and the class's own name under
  // "name" when none was set.
  class SceneMenu : public Layer {};
  auto layer = std::make_shared<SceneMenu>();
  auto node = Node::create();
  node->setName("hero");
  node->setTag(3);
  node->setPosition(240.5f, 284);
  node->setAnchorPoint({0.5f, 0.5f});
  node->setContentSize({10, 20});
  node->setScale(0.1f);
  node->setRotation(-15);
  node->setOpacity(7);
  node->setColor({1, 2, 3});
  node->setFlippedY(true);
  // Counted under "actions". The expected position is still the starting one, so the dump must
  // come before this one-second move has shifted the node.
  node->runAction(MoveBy::create(1, {1, 1}));
  layer->addChild(node, 2);
  auto scene = runScene(layer);
  const auto tree = scene->dump();
  EXPECT_EQ(tree["type"], "Scene");
  const auto& l = tree["children"][0];
  EXPECT_EQ(l["type"], "Layer");
  EXPECT_EQ(l["name"], "SceneMenu");
  EXPECT_EQ(l["size"], nlohmann::json::parse("[1024, 768]"));
  const auto& n = l["children"][0];
  // The whole object is compared, so a field added to or dropped from the dump fails here. Scale
  // must read 0.1 and not the longer number that 0.1f becomes when widened to double.
  const auto expected = nlohmann::json::parse(R"({
    "type": "Node", "name": "hero", "tag": 3, "z": 2, "pos": [240.5, 284], "anchor": [0.5, 0.5],
    "size": [10, 20], "scale": [0.1, 0.1], "rot": -15, "opacity": 7, "color": [1, 2, 3],
    "visible": true, "flip": [false, true], "actions": 1, "children": []})");
  EXPECT_EQ(n, expected) << n.dump();
}

}  // namespace
}  // namespace engine::test
