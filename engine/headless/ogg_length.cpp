#include "engine/headless/ogg_length.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/io/files.h"

namespace engine::headless {
namespace {

// The file's bytes as libvorbisfile's stream: read through the file utilities, so that a sound
// inside a zip has its length too.
struct Memory {
  const std::string& bytes;
  size_t at = 0;
};

size_t readMemory(void* out, size_t size, size_t count, void* source) {
  auto& m = *static_cast<Memory*>(source);
  size_t n = size == 0 ? 0 : std::min(count, (m.bytes.size() - m.at) / size);
  std::memcpy(out, m.bytes.data() + m.at, n * size);
  m.at += n * size;
  return n;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& m = *static_cast<Memory*>(source);
  const auto size = static_cast<ogg_int64_t>(m.bytes.size());
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m.at)
                                          : size;
  if (offset > size - base || base + offset < 0) return -1;
  m.at = static_cast<size_t>(base + offset);
  return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

}  // namespace

std::optional<double> oggLength(const std::string& fullPath) {
  auto bytes = files::readAll(fullPath);
  if (!bytes) return std::nullopt;
  Memory memory{*bytes};
  OggVorbis_File file;
  const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
  double seconds = ov_time_total(&file, -1);
  ov_clear(&file);
  if (seconds < 0) return std::nullopt;
  return seconds;
}

}  // namespace engine::headless
