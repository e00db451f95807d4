/*
 * Drives a Menu with simulated touches and records who answered. Items and the layer beneath them
 * write to one shared log: an item when it is activated, the layer when a touch begins on it. The
 * log's content and order therefore show who took each touch. Touches go through the Director's
 * event dispatcher, so the menu's own listener and its priority over the layer are tested too.
 */
#include "engine/nodes/menu.h"

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine::test {
namespace {

// A plain item: a 100 x 50 box centred on its position.
std::shared_ptr<MenuItem> box(Vec2 at, std::vector<std::string>& log, const std::string& name) {
  auto item = std::make_shared<MenuItem>();
  item->setContentSize({100, 50});
  item->setAnchorPoint({0.5f, 0.5f});
  item->setPosition(at);
  // The log is held by reference and must outlive the item's last activation; the name is copied
  // because the caller's string may be a temporary.
  item->setCallback([&log, name](Node*) { log.push_back(name); });
  return item;
}

class MenuTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    layer_ = Layer::create();
    auto l = TouchListener::create();
    // Returning true claims the touch. The layer logs at the beginning of a touch, so "layer"
    // appears only when the menu, drawn above it, has let the touch pass.
    l->onTouchBegan = [this](Touch*, Event*) {
      log_.emplace_back("layer");
      return true;
    };
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(l, layer_.get());
    menu_ = Menu::create({box({200, 100}, log_, "one"), box({400, 100}, log_, "two")});
    layer_->addChild(menu_, 1);
    runScene(layer_);
  }

  void tap(Vec2 p) {
    auto& d = Director::instance().eventDispatcher();
    d.touchBegan(0, p);
    d.touchEnded(0, p);
  }

  // Items share one z order, so index i follows the order in which they were given to the menu.
  // The cast holds only while the menu's children are MenuItems.
  MenuItem* item(size_t i) { return static_cast<MenuItem*>(menu_->children()[i].get()); }

  LayerPtr layer_;
  MenuPtr menu_;
  std::vector<std::string> log_;
};

TEST_F(MenuTest, ItemsTakeTouchesBeforeTheLayerBelow) {
  tap({200, 100});
  // Item two is centred on (400, 100) and spans 350 to 450 by 75 to 125, so this point lies just
  // inside its corner.
  tap({449, 124});
  tap({600, 100});
  EXPECT_EQ(log_, (std::vector<std::string>{"one", "two", "layer"}));
}

// The touch starts on item one, slides over item two and ends over neither. Item one must lose its
// selection on the way, and no callback may run.
TEST_F(MenuTest, ActivationNeedsTheTouchToEndOnTheSelectedItem) {
  auto& d = Director::instance().eventDispatcher();
  d.touchBegan(0, {200, 100});
  EXPECT_TRUE(item(0)->isSelected());
  d.touchMoved(0, {400, 100});
  EXPECT_FALSE(item(0)->isSelected());
  d.touchEnded(0, {600, 100});
  EXPECT_TRUE(log_.empty());
  EXPECT_FALSE(item(1)->isSelected());
}

// Four taps, four reasons to pass: a disabled item, a hidden item, a disabled menu and a hidden
// layer. In the last case the layer's own listener still answers, although its items no longer do.
TEST_F(MenuTest, DisabledOrHiddenThingsLeaveTheTouchToTheLayer) {
  item(0)->setEnabled(false);
  item(1)->setVisible(false);
  tap({200, 100});
  tap({400, 100});
  item(0)->setEnabled(true);
  menu_->setEnabled(false);
  tap({200, 100});
  menu_->setEnabled(true);
  layer_->setVisible(false);
  tap({200, 100});
  EXPECT_EQ(log_, (std::vector<std::string>(4, "layer")));
}

TEST_F(MenuTest, ScaledToZeroAnItemCannotBeHit) {
  item(0)->setScale(0);
  tap({200, 100});
  EXPECT_EQ(log_, (std::vector<std::string>{"layer"}));
}

TEST_F(MenuTest, AToggleAdvancesItsStateBeforeTheCallback) {
  std::vector<std::string> unused;
  std::vector<unsigned> seen;
  ToggleButton* raw = nullptr;
  // The callback reads raw by reference, since the toggle does not exist yet while its callback is
  // being made. It must be set before the first tap. From index 0, two taps on two states give 1
  // and then 0.
  auto toggle = ToggleButton::create([&](Node*) { seen.push_back(raw->selectedIndex()); },
                                     {box({}, unused, "on"), box({}, unused, "off")});
  raw = toggle.get();
  toggle->setPosition(700, 300);
  menu_->addItem(toggle);
  tap({700, 300});
  tap({700, 300});
  EXPECT_EQ(seen, (std::vector<unsigned>{1, 0}));
  EXPECT_TRUE(unused.empty()) << "the states' own callbacks do not run";
  toggle->setSelectedIndex(1);
  EXPECT_EQ(toggle->dump()["state"], 1);
  EXPECT_EQ(toggle->children().size(), 1u) << "only the current state is shown";
}

TEST_F(MenuTest, TheMenuListensOnlyWhileOnTheScene) {
  menu_->removeFromParent();
  tap({200, 100});
  layer_->addChild(menu_, 1);
  tap({200, 100});
  EXPECT_EQ(log_, (std::vector<std::string>{"layer", "one"}));
}

}  // namespace
}  // namespace engine::test
