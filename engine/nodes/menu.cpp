/*
 * Turns touches into presses of menu items. onEnter() registers a swallowing touch listener and
 * onExit() removes it. Between touch callbacks, active_ names the item under the finger, or is
 * null; it is a plain pointer, so isOwnItem() must confirm it before an item from an earlier
 * callback is used.
 */
#include "engine/nodes/menu.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace engine {
namespace {

bool visibleWithAncestors(const Node* node) {
  for (const Node* n = node; n; n = n->parent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

}  // namespace

Menu::Menu() {
  setAnchorPoint({0, 0});
  setContentSize({1024, 768});
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
}

std::shared_ptr<Menu> Menu::create() { return std::make_shared<Menu>(); }

std::shared_ptr<Menu> Menu::create(std::vector<MenuItemPtr> items) {
  auto menu = create();
  for (auto& item : items) menu->addItem(std::move(item));
  return menu;
}

void Menu::addItem(MenuItemPtr item) {
  if (item) addChild(std::move(item));
}

void Menu::onEnter() {
  Node::onEnter();
  auto listener = TouchListener::create();
  listener->swallowTouches = true;
  // The dispatcher keeps the menu alive while one of these runs.
  listener->onTouchBegan = [this](Touch* touch, Event*) {
    // Returning false declines the touch, leaving it to the nodes below.
    if (!enabled_ || !visibleWithAncestors(this)) return false;
    active_ = itemAt(touch->location);
    if (!active_) return false;
    active_->selected();
    return true;
  };
  listener->onTouchMoved = [this](Touch* touch, Event*) {
    MenuItem* now = itemAt(touch->location);
    // Still on the same item, or still on none. Otherwise the press moves along: sliding from one
    // item to another releases the first and selects the second.
    if (now == active_) return;
    if (active_ && isOwnItem(active_)) active_->unselected();
    active_ = now;
    if (active_) active_->selected();
  };
  listener->onTouchEnded = [this](Touch* touch, Event*) {
    MenuItem* item = active_;
    // Cleared before activate(), whose callback may change the scene or this menu.
    active_ = nullptr;
    if (!item || !isOwnItem(item)) return;
    item->unselected();
    // The item must still be hit, visible and enabled at release; a finger lifted elsewhere
    // activates nothing.
    if (itemAt(touch->location) == item) item->activate();
  };
  listener->onTouchCancelled = [this](Touch*, Event*) {
    MenuItem* item = active_;
    active_ = nullptr;
    if (item && isOwnItem(item)) item->unselected();
  };
  Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, this);
}

void Menu::onExit() {
  Director::instance().eventDispatcher().removeListenersForNode(this);
  // Leaving in mid-touch releases the pressed item, so it does not look pressed when the menu is
  // entered again.
  if (active_ && isOwnItem(active_)) active_->unselected();
  active_ = nullptr;
  Node::onExit();
}

// Compares addresses only and does not dereference item, so a pointer to an item already destroyed
// may be passed.
bool Menu::isOwnItem(const MenuItem* item) const {
  return std::any_of(children().begin(), children().end(),
                     [item](const NodePtr& child) { return child.get() == item; });
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
  const Vec2 local = convertToNodeSpace(worldPoint);
  // Topmost item first.
  for (auto it = children().rbegin(); it != children().rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (item && item->isVisible() && item->isEnabled() && hits(item, local)) return item;
  }
  return nullptr;
}

}  // namespace engine
