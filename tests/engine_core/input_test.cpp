/*
 * Feeds touches and keys straight into the event dispatcher and checks which listeners hear them
 * and in what order. The listen helper adds a node with a touch listener that writes its name and
 * the event to a shared log, and tapAndDrag sends one touch through began, moved and ended. Tests
 * then compare the whole log, so a missing, extra or misplaced call fails. No ticks are needed,
 * because the dispatcher calls listeners directly.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine::test {
namespace {

class Input : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    layer_ = Layer::create();
    runScene(layer_);
  }

  // A listener on a new child of the layer that records what it gets under `name`.
  NodePtr listen(const std::string& name, int z, bool claims, bool swallows = true) {
    // Priority follows the node's place in the scene graph, so z decides who is asked first.
    auto node = Node::create();
    layer_->addChild(node, z);
    auto l = TouchListener::create();
    l->swallowTouches = swallows;
    l->onTouchBegan = [this, name, claims](Touch*, Event*) {
      log_.push_back(name + " began");
      // The answer decides the rest of the touch: only a listener that returned true gets the
      // later moved and ended calls.
      return claims;
    };
    l->onTouchMoved = [this, name](Touch*, Event*) { log_.push_back(name + " moved"); };
    l->onTouchEnded = [this, name](Touch* t, Event*) {
      log_.push_back(name + " ended");
      // Kept so a test can check that the end carries its own location, not that of the start.
      lastEnd_ = t->location;
    };
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(l, node.get());
    return node;
  }

  void tapAndDrag() {
    auto& d = Director::instance().eventDispatcher();
    d.touchBegan(0, {1, 1});
    d.touchMoved(0, {2, 2});
    d.touchEnded(0, {3, 3});
  }

  LayerPtr layer_;
  std::vector<std::string> log_;
  Vec2 lastEnd_;
};

// The claim at the top both keeps the touch for itself and hides it from the listener below, which
// does not even hear the start.
TEST_F(Input, TheTopmostClaimerSwallowsTheTouch) {
  auto low = listen("low", 0, true);
  auto high = listen("high", 1, true);
  tapAndDrag();
  EXPECT_EQ(log_, (std::vector<std::string>{"high began", "high moved", "high ended"}));
  EXPECT_EQ(lastEnd_, Vec2(3, 3));
}

TEST_F(Input, ADeclinedTouchGoesToTheNextListener) {
  auto low = listen("low", 0, true);
  auto high = listen("high", 1, false);
  tapAndDrag();
  EXPECT_EQ(log_, (std::vector<std::string>{"high began", "low began", "low moved", "low ended"}));
}

TEST_F(Input, ATouchNobodyClaimsNeverMovesOrEnds) {
  auto a = listen("a", 0, false);
  tapAndDrag();
  EXPECT_EQ(log_, (std::vector<std::string>{"a began"}));
}

// With swallowing off, the claim still earns the moves and the end, but the search goes on, so two
// listeners follow the same touch and take turns from the top down.
TEST_F(Input, ANonSwallowingClaimerLetsOthersSeeTheTouch) {
  auto low = listen("low", 0, true);
  auto high = listen("high", 1, true, false);
  tapAndDrag();
  EXPECT_EQ(log_, (std::vector<std::string>{"high began", "low began", "high moved", "low moved",
                                            "high ended", "low ended"}));
}

TEST_F(Input, DrawOrderDecidesPriority) {
  // Same z: the later child is drawn over the earlier; negative z is drawn under the parent.
  auto first = listen("first", 0, false);
  auto second = listen("second", 0, false);
  auto under = listen("under", -1, false);
  auto l = TouchListener::create();
  l->onTouchBegan = [this](Touch*, Event*) {
    log_.emplace_back("layer began");
    return false;
  };
  Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(l, layer_.get());
  Director::instance().eventDispatcher().touchBegan(0, {1, 1});
  // The layer comes after its children with z 0 and before the one with z -1, the reverse of the
  // order in which they are drawn.
  EXPECT_EQ(log_, (std::vector<std::string>{"second began", "first began", "layer began",
                                            "under began"}));
}

// Both nodes would claim the touch, so an empty log shows that neither was even asked.
TEST_F(Input, PausedOrDetachedNodesGetNothing) {
  auto paused = listen("paused", 1, true);
  auto detached = listen("detached", 2, true);
  paused->pause();
  detached->removeFromParent();
  tapAndDrag();
  EXPECT_TRUE(log_.empty());
}

TEST_F(Input, AClaimedTouchEndsNowhereOnceItsNodeDies) {
  auto doomed = listen("doomed", 0, true);
  auto& d = Director::instance().eventDispatcher();
  d.touchBegan(0, {1, 1});
  doomed->removeFromParent();
  // Drops the last reference after the touch was claimed. The dispatcher has to cope with a
  // claimer that is gone and send the end to nobody.
  doomed.reset();
  d.touchEnded(0, {1, 1});
  EXPECT_EQ(log_, (std::vector<std::string>{"doomed began"}));
}

TEST_F(Input, AHandlerMayRemoveItsOwnNode) {
  auto node = Node::create();
  layer_->addChild(node);
  Node* raw = node.get();
  // Leaves the layer as the sole owner, so the removal inside the handler can destroy the node
  // while its own event is still being delivered.
  node.reset();
  auto l = TouchListener::create();
  l->onTouchBegan = [raw](Touch*, Event*) {
    raw->removeFromParent();
    // Claims the touch after removing the node, so the move and the end that follow are for a node
    // no longer in the scene.
    return true;
  };
  Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(l, raw);
  tapAndDrag();
  EXPECT_TRUE(layer_->children().empty());
}

// Unlike touches, keys have no claim and are not swallowed: both listeners hear both events, the
// higher z first.
TEST_F(Input, KeysGoToEveryKeyboardListenerTopmostFirst) {
  std::vector<std::string> got;
  auto add = [&](const std::string& name, int z) {
    auto node = Node::create();
    layer_->addChild(node, z);
    auto l = KeyboardListener::create();
    // The name is copied, since the parameter is gone by the time a key arrives, while got lives
    // as long as the test.
    l->onKeyPressed = [&got, name](KeyCode k, Event*) {
      got.push_back(name + " down " + keyName(k));
    };
    l->onKeyReleased = [&got, name](KeyCode k, Event*) {
      got.push_back(name + " up " + keyName(k));
    };
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(l, node.get());
    return node;
  };
  auto low = add("low", 0);
  auto high = add("high", 1);
  auto& d = Director::instance().eventDispatcher();
  d.keyPressed(KeyCode::Back);
  d.keyReleased(KeyCode::Menu);
  EXPECT_EQ(got, (std::vector<std::string>{"high down back", "low down back", "high up menu",
                                           "low up menu"}));
}

}  // namespace
}  // namespace engine::test
