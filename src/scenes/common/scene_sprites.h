// Pictures of a scene. Scenes use their pictures without testing them, so a missing picture
// (logged and marked by QueltoRes) becomes an empty sprite in its place: nothing is drawn, and
// the scene places and animates it like the others and goes on.
#pragma once

#include <string>

#include "engine/nodes/sprite.h"

namespace scenes {

// QueltoRes::createSprite(name, false), or an empty sprite named after the missing picture.
engine::SpritePtr sprite(const std::string& name);

// sprite(file), named `name` for the tester, at pos in parent with the z-order. Returns it, owned
// by parent.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const std::string& name,
                          engine::Vec2 pos, int z = 0);

// The name a tester knows a picture's node by: its file name without folder and extension
// ("SceneGame02/ButtonPuzzle04.png" is "ButtonPuzzle04").
std::string pictureName(const std::string& path);

}  // namespace scenes
