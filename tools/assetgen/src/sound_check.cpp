/*
 * Measures sounds against the loudness target of their kind, then narration against the
 * backgrounds of its pages. Both steps append readable lines to the caller's list of faults. add
 * stores the results that comparePages reads, so every sound has to be added before the pages are
 * compared.
 */
#include "sound_check.h"

#include <cmath>
#include <cstdio>

#include "loudness.h"

namespace assetgen {

namespace {

std::string decibels(double value, const char* unit) {
  if (!std::isfinite(value)) return "silent";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %s", value, unit);
  return text;
}

}  // namespace

void LoudnessCheck::add(const Entry& entry, const Pcm& pcm, std::vector<std::string>& faults) {
  const auto target = loudnessTargetOf(entry);
  if (!target) return;
  const double lufs = loudnessLufs(pcm.samples.data(), pcm.frames(), pcm.channels, pcm.rate);
  // Stored before the check, so a sound that misses its target still takes part in comparePages.
  lufs_[entry.file] = lufs;
  // The limits are inclusive: for a target of -16 within 2, -18 passes and -18.1 is a fault.
  // Silence fails whatever the tolerance.
  if (std::isfinite(lufs) && std::abs(lufs - target->lufs) <= target->tolerance) return;
  char wanted[64];
  std::snprintf(wanted, sizeof wanted, "%s wants %.0f LUFS (within %.0f)", target->kind,
                target->lufs, target->tolerance);
  faults.push_back(entry.file + ": " + decibels(lufs, "LUFS") + ", " + wanted);
}

void LoudnessCheck::comparePages(const Manifest& manifest, std::vector<std::string>& faults) const {
  for (const auto& background : manifest.entries()) {
    const auto bed = lufs_.find(background.file);
    if (bed == lufs_.end() || !background.data.contains("pages")) continue;
    for (const int page : background.data.at("pages")) {
      for (const auto& line : manifest.entries()) {
        // A narration line without a page counts as page 0.
        if (line.make != "narration" || line.data.value("page", 0) != page) continue;
        const auto voice = lufs_.find(line.file);
        // A silent file is a fault of its own already.
        if (voice == lufs_.end() || !std::isfinite(voice->second) || !std::isfinite(bed->second))
          continue;
        // A voice at -18 LUFS over a bed at -30 is 12 LU above it.
        const double above = voice->second - bed->second;
        if (above >= kNarrationOverBackground) continue;
        faults.push_back("page " + std::to_string(page) + ": " + line.file + " (" +
                         decibels(voice->second, "LUFS") + ") is " + decibels(above, "LU") +
                         " above its background " + background.file + " (" +
                         decibels(bed->second, "LUFS") + "), at least " +
                         decibels(kNarrationOverBackground, "LU") + " wanted");
      }
    }
  }
}

}  // namespace assetgen
