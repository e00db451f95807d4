// Nodes that the games build alike: pictures loaded straight from their files, the score and
// clock labels, the home button and the star burst.
#pragma once

#include <functional>
#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/particles.h"
#include "engine/nodes/sprite.h"

namespace games {

// A sprite of the file as it stands (through the engine's search paths, not QueltoRes), or an
// empty sprite in its place when the file is missing, so that the game can place and toggle it
// like the others.
engine::SpritePtr fileSprite(const std::string& path);

// A clock or score label: MarkerFelt 40 in a 120 x 96 box, vertically centred, black.
engine::LabelPtr panelLabel(const std::string& text, engine::TextHAlign align);

// The home button ("ButtonHome.png" for both looks) at pos, alone in a menu at (0, 0) that is
// added to parent. Returns the button, owned by the menu.
engine::ImageButton* addHomeButton(engine::Node* parent, engine::Vec2 pos,
                                   engine::MenuItem::Callback callback);

// The burst of a found difference or a finished puzzle: a radial burst of 250 particles over
// 1 s that spreads in every direction and removes itself when done.
engine::ParticlesPtr starBurst(const std::string& texturePath, engine::Vec2 pos);

}  // namespace games
