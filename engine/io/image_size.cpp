// Picture sizes from PNG and JPEG headers, without decoding the pixels.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/io/big_endian.h"
#include "engine/io/texture_cache.h"

namespace engine {
namespace {

bool setSize(uint32_t w, uint32_t h, int& width, int& height) {
  constexpr uint32_t kMax = std::numeric_limits<int>::max();
  if (w == 0 || h == 0 || w > kMax || h > kMax) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool pngSize(std::string_view b, int& width, int& height) {
  static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  // Signature, then the IHDR chunk: length, "IHDR", width, height.
  if (b.size() < 24 || b.compare(0, 8, kSignature) != 0 || b.compare(12, 4, "IHDR") != 0) {
    return false;
  }
  return setSize(be32(b, 16), be32(b, 20), width, height);
}

// Start-of-frame markers of every JPEG coding process; C4, C8 and CC share the range but are
// other segments.
bool isStartOfFrame(uint8_t m) {
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Markers that stand alone, without a length field.
bool isStandalone(uint8_t m) { return m == 0x01 || (m >= 0xD0 && m <= 0xD8); }

bool jpegSize(std::string_view b, int& width, int& height) {
  if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return false;
  size_t pos = 2;
  while (pos < b.size()) {
    if (uint8_t(b[pos]) != 0xFF) return false;
    while (pos < b.size() && uint8_t(b[pos]) == 0xFF) ++pos;  // fill bytes
    if (pos >= b.size()) return false;
    uint8_t marker = uint8_t(b[pos++]);
    if (isStandalone(marker)) continue;
    // End of image or start of scan before any frame header: the size is not in this file.
    if (marker == 0xD9 || marker == 0xDA) return false;
    if (pos + 2 > b.size()) return false;
    uint32_t length = be16(b, pos);
    if (length < 2 || pos + length > b.size()) return false;
    if (isStartOfFrame(marker)) {
      // Length, precision, height, width.
      if (length < 7) return false;
      return setSize(be16(b, pos + 5), be16(b, pos + 3), width, height);
    }
    pos += length;
  }
  return false;
}

}  // namespace

bool readImageSize(std::string_view bytes, int& width, int& height) {
  return pngSize(bytes, width, height) || jpegSize(bytes, width, height);
}

std::string pictureRefusal(std::string_view bytes) {
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    return std::to_string(bytes.size()) + " bytes, more than a decoder takes";
  }
  int width = 0, height = 0;
  if (readImageSize(bytes, width, height) &&
      (width > kMaxPictureSide || height > kMaxPictureSide)) {
    return "it declares " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, more than " + std::to_string(kMaxPictureSide) + " a side";
  }
  return "";
}

}  // namespace engine
