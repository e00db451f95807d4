/*
 * Connects a layer's touch and key methods to the engine's event dispatcher. Each listener is
 * registered against the layer's place in the scene graph and forwards events to it, with the
 * freeze flag filtering new touches on the way.
 */
#include "scenes/common/scene_input.h"

#include "engine/scene/director.h"

namespace scenes {

// The flag is kept as a pointer and read at each new touch, so later changes count and it must
// live as long as the listener. Null means the layer is never frozen.
void listenToTouches(engine::Layer* layer, const bool* freezeFlag) {
  auto listener = engine::TouchListener::create();
  listener->swallowTouches = true;
  listener->onTouchBegan = [layer, freezeFlag](engine::Touch* touch, engine::Event* event) {
    // Only the start of a touch is tested; the handlers below ignore the flag, so a scene that
    // freezes during a touch must expect its move and end.
    if (freezeFlag && *freezeFlag) return false;
    return layer->onTouchBegan(touch, event);
  };
  listener->onTouchMoved = [layer](engine::Touch* touch, engine::Event* event) {
    layer->onTouchMoved(touch, event);
  };
  listener->onTouchEnded = [layer](engine::Touch* touch, engine::Event* event) {
    layer->onTouchEnded(touch, event);
  };
  listener->onTouchCancelled = [layer](engine::Touch* touch, engine::Event* event) {
    layer->onTouchCancelled(touch, event);
  };
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, layer);
}

void listenToKeys(engine::Layer* layer, KeyEvents events) {
  auto listener = engine::KeyboardListener::create();
  // Otherwise the pressed handler stays unset and the layer hears releases only.
  if (events == KeyEvents::PressedAndReleased) {
    listener->onKeyPressed = [layer](engine::KeyCode key, engine::Event* event) {
      layer->onKeyPressed(key, event);
    };
  }
  listener->onKeyReleased = [layer](engine::KeyCode key, engine::Event* event) {
    layer->onKeyReleased(key, event);
  };
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, layer);
}

}  // namespace scenes
