/*
 * Maps requested paths to shared textures. addImage() answers from the map if it can; otherwise it
 * resolves the path, reads the bytes, checks them with pictureRefusal() and only then hands them
 * to the decoder. Only a successful decode is stored, so a path that failed is tried afresh on the
 * next request.
 */
#include "engine/io/texture_cache.h"

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace engine {
namespace {

bool sizeOnlyDecoder(const std::string& bytes, Texture& out) {
  return readImageSize(bytes, out.width, out.height);
}

}  // namespace

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

TexturePtr TextureCache::addImage(const std::string& path) {
  if (auto found = find(path)) return found;
  std::string full = files::fullPathFor(path);
  if (full.empty()) {
    log("texture: missing %s", path.c_str());
    return nullptr;
  }
  auto bytes = files::readAll(full);
  auto texture = std::make_shared<Texture>();
  texture->path = path;
  texture->fullPath = full;
  if (bytes) {
    if (const std::string why = pictureRefusal(*bytes); !why.empty()) {
      log("texture: %s is not decoded: %s", path.c_str(), why.c_str());
      return nullptr;
    }
  }
  // An empty decoder_ tests false and selects the size-only fallback, which leaves the texture's
  // handle null.
  const ImageDecoder& decode = decoder_ ? decoder_ : sizeOnlyDecoder;
  if (!bytes || !decode(*bytes, *texture)) {
    log("texture: cannot decode %s", path.c_str());
    return nullptr;
  }
  textures_[path] = texture;
  return texture;
}

TexturePtr TextureCache::find(const std::string& path) const {
  auto it = textures_.find(path);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(const std::string& path) { textures_.erase(path); }

void TextureCache::removeAll() { textures_.clear(); }

void TextureCache::removeUnusedTextures() {
  // A count of 1 is the map's own reference, so nobody outside the cache holds that texture.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::setDecoder(ImageDecoder decoder) { decoder_ = std::move(decoder); }

}  // namespace engine
