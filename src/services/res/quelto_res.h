// Pictures by short name: "Title.png" is the file gfx/Title.png under the resource root. Missing
// pictures are logged ("HILANG <path>") and marked in the scrambled store ("assetLoaded" = false);
// the caller then gets no sprite. The resource root is also the folder prefix of every sound path.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/sprite.h"

class QueltoRes {
 public:
  // The resource root: put in front of every picture and sound path. Empty unless the scrambled
  // entry "resourcespath" holds one.
  static std::string respath;

  // A sprite of gfx/<name> (raw: of <name> as it stands), or null when the picture is missing
  // or cannot be decoded.
  static engine::SpritePtr createSprite(const std::string& name, bool raw);
  // An image button of three copies of the picture: the selected and disabled ones gray, the
  // selected one shrunk to 0.9 and kept against the edge or corner given by anchorCode (see
  // getButtonPosition). Its press does nothing until the caller sets a callback. Null when the
  // picture is missing.
  static engine::ImageButtonPtr createButton(const std::string& name, int anchorCode, bool raw);
  // Offset of a picture shrunk to 0.9 that keeps it against one edge or corner of its unshrunk
  // place: 0 centre, 1 top centre, 2 top right, 3 right centre, 4 bottom right, 5 bottom centre,
  // 6 bottom left, 7 left centre, any other code top left.
  static engine::Vec2 getButtonPosition(const engine::Sprite* sprite, int anchorCode);
  // The resource root; read again from the scrambled store while it holds 4 characters or fewer.
  static std::string getResourcesPath();
};
