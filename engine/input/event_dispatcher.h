// Dispatch of touches and keys by scene-graph priority: the node drawn topmost gets it first.
// Only listeners of nodes in the running scene receive events; none during a transition.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/events.h"

namespace engine {

class Node;

class EventDispatcher {
 public:
  // The listener lives until its node is destroyed or removeListenersForNode is called.
  void addListenerWithSceneGraphPriority(std::shared_ptr<TouchListener> listener, Node* node);
  void addListenerWithSceneGraphPriority(std::shared_ptr<KeyboardListener> listener, Node* node);
  void removeListenersForNode(Node* node);
  void removeAll();

  // Backend entry points; locations in design points.
  void touchBegan(int id, Vec2 location);
  void touchMoved(int id, Vec2 location);
  void touchEnded(int id, Vec2 location);
  void touchCancelled(int id, Vec2 location);
  void keyPressed(KeyCode key);
  void keyReleased(KeyCode key);

  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }

  // Sees every touch phase and key phase the backend delivers, before it is dispatched (a
  // session recorder); null for none. Cancel is a touch taken away by the system.
  enum class InputPhase { Down, Move, Up, Cancel, Press, Release };
  using InputObserver = std::function<void(InputPhase phase, Vec2 location, KeyCode key)>;
  void setInputObserver(InputObserver observer) { observer_ = std::move(observer); }

 private:
  enum class Phase { Moved, Ended, Cancelled };
  void deliver(int id, Vec2 location, Phase phase);
  void deliverKey(KeyCode key, bool pressed);
  struct TouchEntry {
    std::shared_ptr<TouchListener> listener;
    Node* node;
  };
  struct KeyEntry {
    std::shared_ptr<KeyboardListener> listener;
    Node* node;
  };
  struct Claim {
    int touchId;
    std::shared_ptr<TouchListener> listener;
    Touch touch;
  };
  std::vector<TouchEntry> touch_;
  std::vector<KeyEntry> keys_;
  std::vector<Claim> claims_;
  bool enabled_ = true;
  InputObserver observer_;
};

}  // namespace engine
