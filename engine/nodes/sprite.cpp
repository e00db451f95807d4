/*
 * Ties a node's content size to the texture rectangle it shows. The factories return null for a
 * null texture or frame; otherwise they set the texture and then the rectangle, and the rectangle
 * brings the size with it. The dump writes nothing without a texture, and gives the rectangle only
 * when it differs from the whole picture.
 */
#include "engine/nodes/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/io/texture_cache.h"

namespace engine {
namespace {

Rect wholeTexture(const Texture& texture) {
  return {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
}

}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<Sprite> Sprite::create() { return std::make_shared<Sprite>(); }

std::shared_ptr<Sprite> Sprite::create(const std::string& path) {
  // The cache logs the missing or undecodable file.
  TexturePtr texture = TextureCache::instance().addImage(path);
  return texture ? createWithTexture(texture) : nullptr;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(TexturePtr texture) {
  if (!texture) return nullptr;
  // Taken before the move: inside one call the arguments may be evaluated in either order, and the
  // pointer could already be empty.
  const Rect rect = wholeTexture(*texture);
  return createWithTexture(std::move(texture), rect);
}

std::shared_ptr<Sprite> Sprite::createWithTexture(TexturePtr texture, Rect rect) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->setTexture(std::move(texture));
  sprite->setTextureRect(rect);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(const SpriteFramePtr& frame) {
  if (!frame) return nullptr;
  return createWithTexture(frame->texture, frame->rect);
}

bool Sprite::initWithFile(const std::string& path) {
  // Loading comes first, so a failure leaves the old texture, rectangle and size untouched.
  TexturePtr texture = TextureCache::instance().addImage(path);
  if (!texture) return false;
  const Rect rect = wholeTexture(*texture);
  setTexture(std::move(texture));
  setTextureRect(rect);
  return true;
}

// Leaves the rectangle and content size as they are; callers that change pictures set the
// rectangle afterwards.
void Sprite::setTexture(TexturePtr texture) { texture_ = std::move(texture); }

void Sprite::setTextureRect(Rect rect) {
  rect_ = rect;
  // Replaces any content size set earlier.
  setContentSize(rect.size);
}

void Sprite::setSpriteFrame(const SpriteFramePtr& frame) {
  if (!frame) return;
  setTexture(frame->texture);
  setTextureRect(frame->rect);
}

SpriteFramePtr Sprite::spriteFrame() const { return SpriteFrame::create(texture_, rect_); }

bool Sprite::showsPartOfTexture() const { return texture_ && !(rect_ == wholeTexture(*texture_)); }

void Sprite::dumpFields(nlohmann::json& out) const {
  if (!texture_) return;
  out["file"] = texture_->path;
  if (showsPartOfTexture()) {
    out["rect"] = {rect_.origin.x, rect_.origin.y, rect_.size.width, rect_.size.height};
  }
}

}  // namespace engine
