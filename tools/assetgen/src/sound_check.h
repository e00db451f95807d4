#pragma once

#include <map>
#include <string>
#include <vector>

#include "manifest.h"
#include "ogg_reader.h"

namespace assetgen {

// The loudness rules of a pack's sounds: each kind near its target, and every narration line
// well above the background sound of its page.
class LoudnessCheck {
 public:
  // Measures a decoded sound of the manifest; a fault line when it misses its target.
  void add(const Entry& entry, const Pcm& pcm, std::vector<std::string>& faults);
  // Narration lines against the background sounds of their pages (those measured).
  void comparePages(const Manifest& manifest, std::vector<std::string>& faults) const;
  // The loudness of every sound measured, in LUFS, by file.
  const std::map<std::string, double>& measured() const { return lufs_; }

 private:
  std::map<std::string, double> lufs_;
};

}  // namespace assetgen
