/*
 * Lets libvorbisfile read an Ogg file from memory: the callbacks share one OggMemory and move its
 * position `at`, which stays within the bytes.
 */
#include "engine/headless/ogg_memory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine::headless {
namespace {

size_t readMemory(void* out, size_t size, size_t count, void* source) {
  auto& m = *static_cast<OggMemory*>(source);
  // Whole items only: 10 bytes left at size 4 give 2 items, and `at` moves 8.
  size_t n = size == 0 ? 0 : std::min(count, (m.bytes.size() - m.at) / size);
  std::memcpy(out, m.bytes.data() + m.at, n * size);
  m.at += n * size;
  return n;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& m = *static_cast<OggMemory*>(source);
  const auto size = static_cast<ogg_int64_t>(m.bytes.size());
  const ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m.at)
                                                : size;
  // Subtracting first keeps a huge offset from overflowing the sum; seeking exactly to the end is
  // allowed.
  if (offset > size - base || base + offset < 0) return -1;
  m.at = static_cast<size_t>(base + offset);
  return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<OggMemory*>(source)->at); }

}  // namespace

int openOgg(OggMemory& memory, OggVorbis_File& file) {
  // No close callback, as nothing needs closing; `file` keeps the address of `memory`, which must
  // outlive it.
  const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  return ov_open_callbacks(&memory, &file, nullptr, 0, callbacks);
}

}  // namespace engine::headless
