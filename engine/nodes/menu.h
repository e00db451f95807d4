// Menus of buttons. A menu takes the touches on its enabled, visible items before the nodes
// drawn below it; a touch that hits no item is left to them. An item is activated when the
// touch ends on it. Menu: anchor (0, 0), content size 1024 x 768, at (0, 0).
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/nodes/sprite.h"

namespace engine {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(Node* sender)>;
  void setCallback(Callback cb) { callback_ = std::move(cb); }
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  virtual void selected();
  virtual void unselected();
  // What a tap does: runs the callback with this item as sender.
  virtual void activate();

 protected:
  virtual void updateImagesVisibility() {}
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};
using MenuItemPtr = std::shared_ptr<MenuItem>;

// Normal, selected and disabled pictures (children); content size of the normal picture.
class ImageButton : public MenuItem {
 public:
  static std::shared_ptr<ImageButton> create(SpritePtr normal, SpritePtr selected,
                                             SpritePtr disabled, Callback cb = nullptr);
  const char* typeName() const override { return "ImageButton"; }
  Sprite* normalImage() const { return normal_.get(); }
  Sprite* selectedImage() const { return selected_img_.get(); }
  Sprite* disabledImage() const { return disabled_.get(); }

 protected:
  void updateImagesVisibility() override;

 private:
  SpritePtr normal_, selected_img_, disabled_;
};
using ImageButtonPtr = std::shared_ptr<ImageButton>;

// Two or more items shown one at a time; a tap advances the state, then runs the callback.
class ToggleButton : public MenuItem {
 public:
  static std::shared_ptr<ToggleButton> create(Callback cb, std::vector<MenuItemPtr> states);
  const char* typeName() const override { return "ToggleButton"; }
  void setSelectedIndex(unsigned index);
  unsigned selectedIndex() const { return index_; }
  void activate() override;
  void selected() override;
  void unselected() override;

 protected:
  void dumpFields(nlohmann::json& out) const override;
  void updateImagesVisibility() override;

 private:
  void showState();
  std::vector<MenuItemPtr> states_;
  unsigned index_ = 0;
};
using ToggleButtonPtr = std::shared_ptr<ToggleButton>;

class Menu : public Node {
 public:
  static std::shared_ptr<Menu> create();
  static std::shared_ptr<Menu> create(std::vector<MenuItemPtr> items);
  Menu();
  const char* typeName() const override { return "Menu"; }
  void addItem(MenuItemPtr item);
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  void onEnter() override;
  void onExit() override;

 private:
  MenuItem* itemAt(Vec2 worldPoint) const;
  // The item is still one of this menu's (it may have been removed during a touch).
  bool isOwnItem(const MenuItem* item) const;
  bool enabled_ = true;
  MenuItem* active_ = nullptr;
};
using MenuPtr = std::shared_ptr<Menu>;

}  // namespace engine
