// Length of an Ogg Vorbis file, read with libvorbisfile.
#pragma once

#include <optional>
#include <string>

namespace engine::headless {

// Seconds of audio in the file; nothing when it is missing or not readable Ogg Vorbis.
std::optional<double> oggLength(const std::string& fullPath);

}  // namespace engine::headless
