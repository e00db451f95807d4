/*
 * Decodes Ogg Vorbis sounds into interleaved float samples, from a path on disk or from bytes read
 * through the engine. The two readers only open the stream; decode() then pulls the samples and
 * closes it on each way out. A failure to open, read or decode comes back as an empty optional.
 */
#include "ogg_reader.h"

#include <vorbis/vorbisfile.h>

#include "engine/headless/ogg_memory.h"
#include "engine/io/files.h"

namespace assetgen {
namespace {

// Decodes the whole of an open file, and clears it.
std::optional<Pcm> decode(OggVorbis_File& file) {
  const vorbis_info* info = ov_info(&file, -1);
  Pcm pcm;
  pcm.channels = info ? info->channels : 0;
  pcm.rate = info ? static_cast<int>(info->rate) : 0;
  for (;;) {
    float** channels = nullptr;
    int section = 0;
    const long got = ov_read_float(&file, &channels, 4096, &section);
    // A negative count reports an error or a gap in the data; the samples gathered so far are
    // dropped.
    if (got < 0) {
      ov_clear(&file);
      return std::nullopt;
    }
    if (got == 0) break;
    // Vorbis gives one array per channel; for stereo, frame i goes in as left then right.
    for (long i = 0; i < got; ++i)
      for (int c = 0; c < pcm.channels; ++c) pcm.samples.push_back(channels[c][i]);
  }
  ov_clear(&file);
  if (pcm.channels <= 0 || pcm.rate <= 0 || pcm.samples.empty()) return std::nullopt;
  return pcm;
}

}  // namespace

std::optional<Pcm> readOgg(const std::filesystem::path& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
  return decode(file);
}

std::optional<Pcm> readPackedOgg(const std::string& fullPath) {
  const auto bytes = engine::files::readAll(fullPath);
  if (!bytes) return std::nullopt;
  // The bytes and this reader stay in scope until decode() has cleared the file that reads through
  // them.
  engine::headless::OggMemory memory{*bytes};
  OggVorbis_File file;
  if (engine::headless::openOgg(memory, file) != 0) return std::nullopt;
  return decode(file);
}

}  // namespace assetgen
