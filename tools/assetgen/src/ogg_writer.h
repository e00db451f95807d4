#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

// Encodes mono samples (-1..1) as Ogg Vorbis. The stream serial comes from the name, so the same
// samples always give the same bytes.
void writeOgg(const std::vector<float>& samples, const std::filesystem::path& path,
              const std::string& name, float quality = 0.4f);

}  // namespace assetgen
