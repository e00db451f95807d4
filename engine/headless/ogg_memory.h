// libvorbisfile reading an Ogg file's bytes from memory: sounds are read through the file
// utilities, so that an entry of a zipped pack decodes as a loose file does.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <string>

namespace engine::headless {

// The bytes must outlive the OggVorbis_File opened on them.
struct OggMemory {
  const std::string& bytes;
  size_t at = 0;
};

// ov_open_callbacks on the bytes: 0 when file is open (ov_clear it), otherwise libvorbisfile's
// error code.
int openOgg(OggMemory& memory, OggVorbis_File& file);

}  // namespace engine::headless
