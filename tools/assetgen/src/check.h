#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {

// What a pack lacks or gets wrong compared with the manifest.
struct CheckReport {
  std::vector<std::string> missing;
  std::vector<std::string> wrongSize;
  std::vector<std::string> wrongSheet;  // a sheet picture that its cells do not tile
  std::vector<std::string> undecodable;
  std::vector<std::string> tooLong;
  std::vector<std::string> wrongLoudness;
  std::vector<std::string> wrongWordTimes;
  // The loudness of every sound, in LUFS, by file.
  std::map<std::string, double> loudness;
  // Not faults: the files taken from a location before the last (a studio's own, laid over the
  // generated pack), and the files of such a location that no scene uses (a misspelt name).
  std::vector<std::string> fromOverlay;
  std::vector<std::string> unused;

  bool ok() const {
    return missing.empty() && wrongSize.empty() && wrongSheet.empty() && undecodable.empty() &&
           tooLong.empty() && wrongLoudness.empty() && wrongWordTimes.empty();
  }
};

// The pack as the application sees it from these locations (folders or zips, the first that holds
// a file wins), as --assets gives them.
CheckReport checkPack(const Manifest& manifest, const std::vector<std::string>& locations);
CheckReport checkPack(const Manifest& manifest, const std::filesystem::path& dir);

// Length of an Ogg Vorbis file in seconds, or a negative value when it cannot be decoded.
double oggSeconds(const std::filesystem::path& path);

}  // namespace assetgen
