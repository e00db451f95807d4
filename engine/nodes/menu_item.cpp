/*
 * Implements the items a menu presses. Changes to the enabled and selected flags end in
 * updateImagesVisibility(), which each kind of item overrides to bring its look into line. An
 * ImageButton keeps all its pictures as children and shows one, while a ToggleButton keeps its
 * states in a list, with only the current one as a child, and passes both flags on to it.
 */
#include <nlohmann/json.hpp>

#include "engine/nodes/menu.h"

namespace engine {

void MenuItem::setEnabled(bool on) {
  enabled_ = on;
  updateImagesVisibility();
}

void MenuItem::selected() {
  selected_ = true;
  updateImagesVisibility();
}

void MenuItem::unselected() {
  selected_ = false;
  updateImagesVisibility();
}

void MenuItem::activate() {
  // A copy: the callback may replace this item's callback or drop the item.
  if (enabled_) {
    if (auto cb = callback_) cb(this);
  }
}

std::shared_ptr<ImageButton> ImageButton::create(SpritePtr normal, SpritePtr selected,
                                                 SpritePtr disabled, Callback cb) {
  auto button = std::make_shared<ImageButton>();
  button->setAnchorPoint({0.5f, 0.5f});
  button->setCascadeColorEnabled(true);
  button->setCascadeOpacityEnabled(true);
  button->callback_ = std::move(cb);
  // The pictures fill the button from its lower-left corner; their positions stay as given, so
  // a pressed picture moved to look shrunk in place stays there.
  for (const SpritePtr& image : {normal, selected, disabled}) {
    if (!image) continue;
    image->setAnchorPoint({0, 0});
    button->addChild(image);
  }
  // The pointers are moved into the button only after this last use of them.
  if (normal) button->setContentSize(normal->contentSize());
  button->normal_ = std::move(normal);
  button->selected_img_ = std::move(selected);
  button->disabled_ = std::move(disabled);
  button->updateImagesVisibility();
  return button;
}

// Disabled outranks selected, and a picture that was not given falls back to the normal one: a
// disabled button without a disabled picture shows normal, even while selected.
void ImageButton::updateImagesVisibility() {
  Sprite* shown = normal_.get();
  if (!enabled_ && disabled_) {
    shown = disabled_.get();
  } else if (enabled_ && selected_ && selected_img_) {
    shown = selected_img_.get();
  }
  for (Sprite* image : {normal_.get(), selected_img_.get(), disabled_.get()}) {
    if (image) image->setVisible(image == shown);
  }
}

std::shared_ptr<ToggleButton> ToggleButton::create(Callback cb, std::vector<MenuItemPtr> states) {
  auto toggle = std::make_shared<ToggleButton>();
  toggle->setAnchorPoint({0.5f, 0.5f});
  toggle->setCascadeColorEnabled(true);
  toggle->setCascadeOpacityEnabled(true);
  toggle->callback_ = std::move(cb);
  // Later code dereferences states without a check, so null ones are dropped here.
  std::erase(states, nullptr);
  toggle->states_ = std::move(states);
  if (!toggle->states_.empty()) toggle->showState();
  return toggle;
}

void ToggleButton::setSelectedIndex(unsigned index) {
  if (index >= states_.size() || index == index_) return;
  // Comes before index_ changes, since index_ is what identifies the child on show. states_ still
  // owns the removed item, so it can return later.
  removeChild(states_[index_].get());
  index_ = index;
  showState();
}

// Needs index_ to be within states_; callers check that. An item off show misses flag changes, so
// it is given the toggle's current enabled and selected flags here.
void ToggleButton::showState() {
  // Only the current state is a child, filling the toggle from its lower-left corner.
  const MenuItemPtr& item = states_[index_];
  item->setAnchorPoint({0, 0});
  item->setPosition(0, 0);
  addChild(item);
  setContentSize(item->contentSize());
  item->setEnabled(enabled_);
  if (selected_) {
    item->selected();
  } else {
    item->unselected();
  }
}

void ToggleButton::updateImagesVisibility() {
  if (index_ < states_.size()) states_[index_]->setEnabled(enabled_);
}

void ToggleButton::activate() {
  // The state advances first, so the callback already sees the new index. With three states the
  // index runs 0, 1, 2 and back to 0; with one, setSelectedIndex() finds no change and only the
  // callback runs.
  if (enabled_ && !states_.empty()) setSelectedIndex((index_ + 1) % states_.size());
  MenuItem::activate();
}

void ToggleButton::selected() {
  // The base call records the flag on the toggle itself, where showState() reads it if the state
  // changes during a press.
  MenuItem::selected();
  if (index_ < states_.size()) states_[index_]->selected();
}

void ToggleButton::unselected() {
  MenuItem::unselected();
  if (index_ < states_.size()) states_[index_]->unselected();
}

void ToggleButton::dumpFields(nlohmann::json& out) const { out["state"] = index_; }

}  // namespace engine
