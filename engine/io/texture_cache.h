// One decode per path; sprites of one path share the texture until it is removed.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/texture.h"

namespace engine {

// Decodes the bytes of a picture file; false when they are not a picture it can read.
using ImageDecoder = std::function<bool(const std::string& bytes, Texture& out)>;

class TextureCache {
 public:
  static TextureCache& instance();
  // Finds the file through the search paths; null (and a log line) if missing or undecodable.
  TexturePtr addImage(const std::string& path);
  TexturePtr find(const std::string& path) const;
  void removeTexture(const std::string& path);
  void removeAll();
  // Drops the textures that nothing but the cache holds (a scene switch: the scene before has
  // gone, and what the running scene shows stays).
  void removeUnusedTextures();
  size_t size() const { return textures_.size(); }
  // The backend's decoder; the default reads only the size from PNG and JPEG headers.
  void setDecoder(ImageDecoder decoder);

 private:
  std::map<std::string, TexturePtr> textures_;
  ImageDecoder decoder_;
};

// Size from a PNG or JPEG header; false for anything else or a truncated header.
bool readImageSize(std::string_view bytes, int& width, int& height);
// The book's largest pictures are 1024 points a side; a small file may declare 20000 x 20000
// pixels, which would take gigabytes to decode.
constexpr int kMaxPictureSide = 4096;
// Why the decoders must not take these bytes, or "" when they may: more than SDL's int length
// holds, or a header declaring more than kMaxPictureSide pixels a side. Decoders check it first.
std::string pictureRefusal(std::string_view bytes);
// Whether the bytes are a PNG file whose every chunk lies whole within them, up to the end chunk.
// Decoders check it first: the PNG reader would otherwise read on past the end of a damaged
// file, for as long as the chunk's length says (up to 2 GB of nothing, minutes of work).
bool pngChunksComplete(const std::string& bytes);

}  // namespace engine
