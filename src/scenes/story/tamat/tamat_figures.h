// The two figures of the end scene, each a two-frame sheet that idles for ever from creation:
// the mascot blinks and bobs (1.2 s a cycle), the grandmother blinks and rocks between 7° and -7°
// (1.6 s a cycle).
#pragma once

#include "engine/nodes/sprite.h"

namespace story {

engine::SpritePtr makeMascot();
engine::SpritePtr makeGrandmother();

}  // namespace story
