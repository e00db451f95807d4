// The chunk structure of a PNG file: signature, then chunks of length, type, data and checksum.
#include <cstdint>
#include <string>

#include "engine/io/big_endian.h"
#include "engine/io/texture_cache.h"

namespace engine {

namespace {

constexpr size_t kSignatureSize = 8;
// Length, type and checksum around a chunk's data.
constexpr size_t kChunkFrame = 12;

}  // namespace

bool pngChunksComplete(const std::string& bytes) {
  static const std::string kSignature = "\x89PNG\r\n\x1a\n";
  if (bytes.compare(0, kSignatureSize, kSignature) != 0) return false;
  size_t at = kSignatureSize;
  while (bytes.size() - at >= kChunkFrame) {
    const size_t length = be32(bytes, at);
    if (bytes.size() - at - kChunkFrame < length) return false;
    const bool last = bytes.compare(at + 4, 4, "IEND") == 0;
    at += kChunkFrame + length;
    if (last) return true;
  }
  return false;
}

}  // namespace engine
