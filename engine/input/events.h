// Touches, keys and the listeners that receive them.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/geometry.h"

namespace engine {

struct Touch {
  int id = 0;
  Vec2 location;          // design points
  Vec2 previousLocation;  // design points
  Vec2 startLocation;     // design points
  Vec2 getLocation() const { return location; }
};

// Placeholder for the engine's event object passed to handlers (carries nothing we use).
struct Event {};

enum class KeyCode { Back, Menu, Other };
const char* keyName(KeyCode key);

// Takes one touch at a time; a touch it claims on began goes only to it from then on.
struct TouchListener {
  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;
  bool swallowTouches = true;
  static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }
};

struct KeyboardListener {
  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
  static std::shared_ptr<KeyboardListener> create() { return std::make_shared<KeyboardListener>(); }
};

}  // namespace engine
