#include "engine/headless/ogg_length.h"

#include <vorbis/vorbisfile.h>

namespace engine::headless {

std::optional<double> oggLength(const std::string& fullPath) {
  OggVorbis_File file;
  if (ov_fopen(fullPath.c_str(), &file) != 0) return std::nullopt;
  double seconds = ov_time_total(&file, -1);
  ov_clear(&file);
  if (seconds < 0) return std::nullopt;
  return seconds;
}

}  // namespace engine::headless
