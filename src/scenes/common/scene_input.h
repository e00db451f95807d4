// The input listeners of a scene's layer, registered once in init(). Both are bound to the layer
// at its scene-graph priority and are removed with it.
#pragma once

#include "engine/nodes/layer.h"

namespace scenes {

enum class KeyEvents { PressedAndReleased, ReleasedOnly };

// One touch at a time, swallowing the touches it claims, bound to the layer's onTouchBegan,
// onTouchMoved, onTouchEnded and onTouchCancelled. With a freeze flag, a touch that begins while
// the flag is set is not claimed and never reaches the layer (not even its onTouchBegan), so its
// move and end never do either; scenes whose onTouchBegan must see every touch pass none.
void listenToTouches(engine::Layer* layer, const bool* freezeFlag = nullptr);

// Bound to the layer's onKeyPressed and onKeyReleased, or to onKeyReleased only.
void listenToKeys(engine::Layer* layer, KeyEvents events = KeyEvents::PressedAndReleased);

}  // namespace scenes
