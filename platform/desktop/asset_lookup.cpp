/*
 * Finds the asset pack when no folder was named, and words the message shown when the pack cannot
 * be used. The program's own folder heads the candidate list, the first candidate that exists is
 * the pack, and the essential files found missing go into the message. Nothing here changes the
 * disk, and a lookup that fails gives an empty string, not an exception.
 */
#include "platform/desktop/asset_lookup.h"

#include <filesystem>
#include <sstream>
#include <system_error>

namespace desktop {

namespace fs = std::filesystem;

namespace {

// How many missing files a message names before it says "and N more".
constexpr size_t kNamedMissing = 3;

}  // namespace

std::vector<std::string> assetFolderCandidates(const std::string& programDir,
                                               const char* xdgDataDirs) {
  std::vector<std::string> out;
  if (!programDir.empty()) {
    out.push_back((fs::path(programDir) / NOLU_ASSETS_FROM_PROGRAM).lexically_normal().string());
  }
  const std::string dirs =
      xdgDataDirs && *xdgDataDirs ? xdgDataDirs : "/usr/local/share/:/usr/share/";
  std::istringstream in(dirs);
  for (std::string dir; std::getline(in, dir, ':');) {
    // An empty entry, as "::" gives, is dropped together with the relative ones.
    if (dir.empty() || dir.front() != '/') continue;
    const std::string candidate = (fs::path(dir) / NOLU_ASSET_FOLDER).lexically_normal().string();
    bool seen = false;
    // Both sources are normalized, so comparing text is enough: a program in /usr/bin and the
    // default list both give /usr/share/nolu-bayuseta, and the earlier place is kept.
    for (const auto& c : out) seen = seen || c == candidate;
    if (!seen) out.push_back(candidate);
  }
  return out;
}

std::string firstFolder(const std::vector<std::string>& candidates) {
  for (const auto& c : candidates) {
    std::error_code ec;
    // With the error code, a candidate that cannot be examined counts as absent instead of
    // throwing.
    if (fs::is_directory(c, ec)) return c;
  }
  return "";
}

std::string programDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

const std::vector<std::string>& essentialAssets() {
  static const std::vector<std::string> files = {
      "fonts/Arial.ttf",          "fonts/MarkerFelt.ttf",   "fonts/ARLRDBD.TTF",
      "gfx/SplashBackground.jpg", "gfx/BackgroundMenu.jpg", "sfx/touch.ogg"};
  return files;
}

std::string packProblem(const std::vector<std::string>& lookedIn, bool anyFolder,
                        const std::vector<std::string>& missing) {
  if (anyFolder && missing.empty()) return "";
  std::ostringstream text;
  if (!anyFolder) {
    text << "Nolu Bayuseta cannot find its pictures and sounds. It looked in:\n";
  } else {
    text << "The pictures and sounds of Nolu Bayuseta are incomplete: ";
    for (size_t i = 0; i < missing.size() && i < kNamedMissing; ++i) {
      text << (i ? ", " : "") << missing[i];
    }
    // Five missing files give three names, then "and 2 more are missing from:".
    if (missing.size() > kNamedMissing)
      text << " and " << missing.size() - kNamedMissing << " more";
    text << (missing.size() == 1 ? " is" : " are") << " missing from:\n";
  }
  for (const auto& dir : lookedIn) text << "  " << dir << "\n";
  text << "Install the book again, or start it with --assets FOLDER.";
  return text.str();
}

}  // namespace desktop
