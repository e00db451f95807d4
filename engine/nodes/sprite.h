// A picture node: a texture or a rectangle of one. Anchor (0.5, 0.5) by default.
#pragma once

#include <string>

#include "engine/nodes/node.h"
#include "engine/nodes/sprite_frame.h"

namespace engine {

class Sprite : public Node {
 public:
  // An empty sprite (no texture, size 0).
  static std::shared_ptr<Sprite> create();
  // From a file through the texture cache; null (with a log line) if missing or undecodable.
  static std::shared_ptr<Sprite> create(const std::string& path);
  static std::shared_ptr<Sprite> createWithTexture(TexturePtr texture);
  static std::shared_ptr<Sprite> createWithTexture(TexturePtr texture, Rect rect);
  static std::shared_ptr<Sprite> createWithSpriteFrame(const SpriteFramePtr& frame);
  Sprite();

  const char* typeName() const override { return "Sprite"; }

  // Re-initialises from another file, keeping position, scale and the rest; false if it fails.
  bool initWithFile(const std::string& path);
  void setTexture(TexturePtr texture);
  void setTextureRect(Rect rect);
  void setSpriteFrame(const SpriteFramePtr& frame);
  SpriteFramePtr spriteFrame() const;
  TexturePtr texture() const { return texture_; }
  Rect textureRect() const { return rect_; }
  // True when the sprite shows part of its texture (the dump then gives "rect").
  bool showsPartOfTexture() const;
  void setBlendAdditive(bool on) { additive_ = on; }
  bool blendAdditive() const { return additive_; }

 protected:
  void dumpFields(nlohmann::json& out) const override;

 private:
  TexturePtr texture_;
  Rect rect_;
  bool additive_ = false;
};
using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
