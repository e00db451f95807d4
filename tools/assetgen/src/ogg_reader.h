#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// A decoded sound: interleaved samples (-1..1).
struct Pcm {
  std::vector<float> samples;
  int channels = 0;
  int rate = 0;

  size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }
  double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0; }
};

// The whole Ogg Vorbis file, or nothing when it cannot be decoded.
std::optional<Pcm> readOgg(const std::filesystem::path& path);
// The same for a file found through the engine's file utilities (a loose file, or an entry of a
// zip: engine::files::fullPathFor gives its full path).
std::optional<Pcm> readPackedOgg(const std::string& fullPath);

}  // namespace assetgen
