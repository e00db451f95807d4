// Numbers stored most significant byte first, as PNG and JPEG headers and chunks store them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

inline uint32_t be16(const unsigned char* p) { return (uint32_t(p[0]) << 8) | p[1]; }
inline uint32_t be32(const unsigned char* p) { return (be16(p) << 16) | be16(p + 2); }

inline uint32_t be16(std::string_view b, size_t at) {
  return be16(reinterpret_cast<const unsigned char*>(b.data()) + at);
}
inline uint32_t be32(std::string_view b, size_t at) {
  return be32(reinterpret_cast<const unsigned char*>(b.data()) + at);
}

}  // namespace engine
