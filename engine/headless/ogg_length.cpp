/*
 * Reads the whole file into memory and lets libvorbisfile work out its playing time from there.
 */
#include "engine/headless/ogg_length.h"

#include "engine/headless/ogg_memory.h"
#include "engine/io/files.h"

namespace engine::headless {

std::optional<double> oggLength(const std::string& fullPath) {
  auto bytes = files::readAll(fullPath);
  if (!bytes) return std::nullopt;
  OggMemory memory{*bytes};
  OggVorbis_File file;
  if (openOgg(memory, file) != 0) return std::nullopt;
  // -1 asks for the whole stream, chained links included; an error comes back negative.
  double seconds = ov_time_total(&file, -1);
  ov_clear(&file);
  if (seconds < 0) return std::nullopt;
  return seconds;
}

}  // namespace engine::headless
