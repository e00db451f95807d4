/*
 * Routes touches and keys to the listeners of the running scene's nodes, topmost first. Each press
 * ranks the nodes afresh by walking the scene in draw order. A listener whose began handler
 * returns true gets a claim, and later phases of that touch id follow the claims instead of the
 * ranking. Keys have no claims, so press and release are each ranked anew. Handlers may change
 * listeners, nodes or the scene, so dispatch loops run over copies and check again before each
 * call.
 */
#include "engine/input/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/director.h"

namespace engine {
namespace {

// Draw order of the running scene: children with negative z, then the node, then the others.
// Paused subtrees do not take part.
void visit(const Node* node, std::unordered_map<const Node*, size_t>& order) {
  if (node->isPaused() || !node->isRunning()) return;
  const auto& children = node->children();
  size_t i = 0;
  // Relies on the children being sorted by z, as the loop stops at the first that is not negative.
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i)
    visit(children[i].get(), order);
  // The map's size serves as the next rank: a scene with children at z -1 and 2 ranks them 0 and
  // 2, itself 1.
  order.emplace(node, order.size());
  for (; i < children.size(); ++i) visit(children[i].get(), order);
}

// The node is in the running scene, running, and neither it nor an ancestor is paused.
bool receives(const Node* node) {
  const Scene* scene = Director::instance().runningScene();
  if (!scene || !node->isRunning()) return false;
  const Node* top = node;
  for (const Node* n = node; n; n = n->parent()) {
    if (n->isPaused()) return false;
    top = n;
  }
  // A detached node, or one in another scene, has a different root.
  return top == scene;
}

// Entries of listeners whose nodes are in the running scene, topmost node first.
template <typename Entry>
std::vector<Entry> byPriority(const std::vector<Entry>& entries) {
  const Scene* scene = Director::instance().runningScene();
  if (!scene) return {};
  std::unordered_map<const Node*, size_t> order;
  visit(scene, order);
  std::vector<std::pair<size_t, Entry>> ranked;
  for (const Entry& e : entries) {
    auto it = order.find(e.node);
    if (it != order.end()) ranked.emplace_back(it->second, e);
  }
  // Higher ranks were drawn later, so they come first; the stable sort keeps listeners of one node
  // in the order they were added.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& l, const auto& r) { return l.first > r.first; });
  std::vector<Entry> result;
  result.reserve(ranked.size());
  for (auto& r : ranked) result.push_back(std::move(r.second));
  return result;
}

template <typename Entry, typename Listener>
bool registered(const std::vector<Entry>& entries, const Listener& listener, const Node* node) {
  return std::any_of(entries.begin(), entries.end(),
                     [&](const Entry& e) { return e.listener == listener && e.node == node; });
}

// Keeps a handler's node alive while the handler runs (it may drop its own scene's nodes).
std::shared_ptr<const Node> hold(const Node* node) { return node->weak_from_this().lock(); }

}  // namespace

void EventDispatcher::addListenerWithSceneGraphPriority(std::shared_ptr<TouchListener> listener,
                                                        Node* node) {
  if (listener && node) touch_.push_back({std::move(listener), node});
}

void EventDispatcher::addListenerWithSceneGraphPriority(std::shared_ptr<KeyboardListener> listener,
                                                        Node* node) {
  if (listener && node) keys_.push_back({std::move(listener), node});
}

void EventDispatcher::removeListenersForNode(Node* node) {
  // Claims go first: they are matched through touch_, which loses this node's entries on the next
  // line.
  std::erase_if(claims_, [&](const Claim& c) { return registered(touch_, c.listener, node); });
  std::erase_if(touch_, [node](const TouchEntry& e) { return e.node == node; });
  std::erase_if(keys_, [node](const KeyEntry& e) { return e.node == node; });
}

void EventDispatcher::removeAll() {
  claims_.clear();
  touch_.clear();
  keys_.clear();
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
  if (observer_) observer_(InputPhase::Down, location, KeyCode::Other);
  // A new touch under the id of an old one ends the old one's claims.
  std::erase_if(claims_, [id](const Claim& c) { return c.touchId == id; });
  // Comes after the erase, so that old claims end even while dispatch is disabled.
  if (!enabled_) return;
  Event event;
  for (const TouchEntry& entry : byPriority(touch_)) {
    // An earlier handler in this loop may have removed this listener, paused its node or replaced
    // the scene.
    if (!registered(touch_, entry.listener, entry.node) || !receives(entry.node)) continue;
    if (!entry.listener->onTouchBegan) continue;
    auto keep = hold(entry.node);
    Touch touch{id, location, location, location};
    if (!entry.listener->onTouchBegan(&touch, &event)) continue;
    claims_.push_back({id, entry.listener, touch});
    // Reached only after a claim: a listener that refuses the touch never hides it from those
    // below.
    if (entry.listener->swallowTouches) break;
  }
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
  if (observer_) observer_(InputPhase::Move, location, KeyCode::Other);
  deliver(id, location, Phase::Moved);
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
  if (observer_) observer_(InputPhase::Up, location, KeyCode::Other);
  deliver(id, location, Phase::Ended);
}

void EventDispatcher::touchCancelled(int id, Vec2 location) {
  if (observer_) observer_(InputPhase::Cancel, location, KeyCode::Other);
  deliver(id, location, Phase::Cancelled);
}

// Updates the stored claims before copying them, even while disabled, so the next move starts from
// the right place: moves to 15, then 20 give a previous location of 15 in the second. Ended and
// cancelled claims are erased before the handlers run.
void EventDispatcher::deliver(int id, Vec2 location, Phase phase) {
  std::vector<Claim> targets;
  for (Claim& c : claims_) {
    if (c.touchId != id) continue;
    c.touch.previousLocation = c.touch.location;
    c.touch.location = location;
    targets.push_back(c);
  }
  if (phase != Phase::Moved) {
    std::erase_if(claims_, [id](const Claim& c) { return c.touchId == id; });
  }
  if (!enabled_) return;
  Event event;
  for (Claim& claim : targets) {
    auto it = std::find_if(touch_.begin(), touch_.end(),
                           [&](const TouchEntry& e) { return e.listener == claim.listener; });
    if (it == touch_.end() || !receives(it->node)) continue;
    auto keep = hold(it->node);
    // The copied claim shares ownership of the listener, so the handler may remove its own
    // registration while running.
    const TouchListener& l = *claim.listener;
    const auto& handler = phase == Phase::Moved   ? l.onTouchMoved
                          : phase == Phase::Ended ? l.onTouchEnded
                                                  : l.onTouchCancelled;
    if (handler) handler(&claim.touch, &event);
  }
}

void EventDispatcher::keyPressed(KeyCode key) {
  if (observer_) observer_(InputPhase::Press, Vec2(), key);
  deliverKey(key, true);
}

void EventDispatcher::keyReleased(KeyCode key) {
  if (observer_) observer_(InputPhase::Release, Vec2(), key);
  deliverKey(key, false);
}

// Nothing swallows a key: it goes on to the listeners below even after one has handled it.
void EventDispatcher::deliverKey(KeyCode key, bool pressed) {
  if (!enabled_) return;
  Event event;
  for (const KeyEntry& entry : byPriority(keys_)) {
    if (!registered(keys_, entry.listener, entry.node) || !receives(entry.node)) continue;
    auto keep = hold(entry.node);
    const auto& handler = pressed ? entry.listener->onKeyPressed : entry.listener->onKeyReleased;
    if (handler) handler(key, &event);
  }
}

}  // namespace engine
