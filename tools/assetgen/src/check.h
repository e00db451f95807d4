#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {

// What a pack folder lacks or gets wrong compared with the manifest.
struct CheckReport {
  std::vector<std::string> missing;
  std::vector<std::string> wrongSize;
  std::vector<std::string> undecodable;
  std::vector<std::string> tooLong;
  std::vector<std::string> wrongLoudness;
  // The loudness of every sound, in LUFS, by file.
  std::map<std::string, double> loudness;

  bool ok() const {
    return missing.empty() && wrongSize.empty() && undecodable.empty() && tooLong.empty() &&
           wrongLoudness.empty();
  }
};

CheckReport checkPack(const Manifest& manifest, const std::filesystem::path& dir);

// Length of an Ogg Vorbis file in seconds, or a negative value when it cannot be decoded.
double oggSeconds(const std::filesystem::path& path);

}  // namespace assetgen
