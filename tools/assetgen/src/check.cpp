/*
 * Compares a manifest with the files found on a list of search locations and gathers what is wrong
 * into a CheckReport, one list per kind of fault. Entries are resolved, read and tested one by
 * one, and a failed read or decode ends the tests for that entry but not the run. Loudness across
 * pages and unused files are judged after that loop, since both need the whole manifest. The
 * search paths are shared state in engine::files, replaced at the start and emptied at the end.
 */
#include "check.h"

#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "engine/io/asset_source.h"
#include "engine/io/files.h"
#include "ogg_reader.h"
#include "sound_check.h"
#include "word_check.h"
#include "word_times.h"

namespace assetgen {

namespace {

bool looksLike(const Entry& entry, const std::string& head) {
  // rfind with position 0 tests only the start of the head, so it acts as a "starts with".
  if (entry.kind == Entry::Kind::Picture)
    return entry.isJpeg() ? head.rfind("\xff\xd8\xff", 0) == 0 : head.rfind("\x89PNG", 0) == 0;
  if (entry.kind == Entry::Kind::Font)
    return head.rfind(std::string("\0\1\0\0", 4), 0) == 0 || head.rfind("OTTO", 0) == 0 ||
           head.rfind("true", 0) == 0;
  // Sounds pass here; decoding them later decides.
  return true;
}

std::string format(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The location (as given) whose search path the full path lies in.
size_t sourceOf(const std::string& fullPath) {
  const auto& paths = engine::files::searchPaths();
  // The first matching prefix wins. With no match the result is paths.size(), which the caller's
  // test does not count as an overlay.
  for (size_t i = 0; i < paths.size(); ++i)
    if (fullPath.compare(0, paths[i].size(), paths[i]) == 0) return i;
  return paths.size();
}

// A sheet's cells [w, h, count] laid in rows must fill the picture exactly.
void checkCells(const Entry& entry, int width, int height, CheckReport& report) {
  if (!entry.data.contains("cells")) return;
  const auto& cells = entry.data.at("cells");
  const int w = cells.at(0), h = cells.at(1), count = cells.at(2);
  // The tests for zero come first to guard the divisions. A 200 x 100 sheet with cells [100, 50,
  // 4] gives 2 * 2 = 4 and passes; a count of 3 is reported.
  if (w > 0 && h > 0 && width % w == 0 && height % h == 0 && (width / w) * (height / h) == count)
    return;
  std::ostringstream line;
  line << entry.file << ": " << width << " x " << height << " is not " << count << " cells of " << w
       << " x " << h;
  report.wrongSheet.push_back(line.str());
}

void checkPicture(const Entry& entry, const std::string& bytes, CheckReport& report) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream to IMG_Load_RW, which closes it even on failure. The stream reads
  // straight from bytes, with no copy.
  SDL_Surface* image = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!image) {
    report.undecodable.push_back(entry.file + " (" + IMG_GetError() + ")");
    return;
  }
  if (image->w != entry.width || image->h != entry.height) {
    std::ostringstream line;
    line << entry.file << ": " << image->w << " x " << image->h << ", expected " << entry.width
         << " x " << entry.height;
    report.wrongSize.push_back(line.str());
  }
  // Uses the decoded size, so a picture can be reported for both its size and its cells.
  checkCells(entry, image->w, image->h, report);
  SDL_FreeSurface(image);
}

}  // namespace

double oggSeconds(const std::filesystem::path& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return -1;
  const double seconds = ov_time_total(&file, -1);
  ov_clear(&file);
  return seconds;
}

CheckReport checkPack(const Manifest& manifest, const std::vector<std::string>& locations) {
  CheckReport report;
  LoudnessCheck loudness;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  engine::files::setSearchPaths(locations);
  const auto& paths = engine::files::searchPaths();
  for (const auto& entry : manifest.entries()) {
    const std::string fullPath = engine::files::fullPathFor(entry.file);
    const auto bytes = fullPath.empty() ? std::nullopt : engine::files::readAll(fullPath);
    if (!bytes) {
      report.missing.push_back(entry.file);
      continue;
    }
    // The last path is the base and those before it are overlays: of three, 0 and 1 are reported,
    // 2 is not.
    if (size_t source = sourceOf(fullPath); source + 1 < paths.size())
      report.fromOverlay.push_back(entry.file + " (from " + paths[source] + ")");
    if (!looksLike(entry, bytes->substr(0, 8))) {
      report.undecodable.push_back(entry.file + " (not the format its name claims)");
      continue;
    }
    if (entry.kind == Entry::Kind::Picture) {
      checkPicture(entry, *bytes, report);
    } else if (entry.kind == Entry::Kind::Sound) {
      const auto pcm = readPackedOgg(fullPath);
      if (!pcm) {
        report.undecodable.push_back(entry.file + " (not Ogg Vorbis)");
        continue;
      }
      const double seconds = pcm->seconds();
      // A missing max_seconds becomes 0, meaning no limit.
      const double limit = entry.data.value("max_seconds", 0.0);
      if (limit > 0 && seconds > limit)
        report.tooLong.push_back(entry.file + ": " + format(seconds) + " s, at most " +
                                 format(limit) + " s");
      loudness.add(entry, *pcm, report.wrongLoudness);
      if (entry.make == "narration") checkWordTimes(entry, seconds, report.wrongWordTimes);
    }
  }
  loudness.comparePages(manifest, report.wrongLoudness);
  report.loudness = loudness.measured();
  std::set<std::string> known;
  for (const auto& entry : manifest.entries()) {
    known.insert(entry.file);
    // Word times have no manifest entry of their own, so without this they would be listed as
    // unused.
    if (entry.make == "narration") known.insert(wordTimesPath(entry.file).string());
  }
  const auto& sources = engine::files::sources();
  // Leaves out the last source, the base. The same index serves sources and paths, so both must
  // keep the same order.
  for (size_t i = 0; i + 1 < sources.size(); ++i)
    for (const auto& name : sources[i]->list())
      if (!known.contains(name))
        report.unused.push_back(sources[i]->isArchive()
                                    ? paths[i] + engine::files::kArchiveEntrySeparator + name
                                    : paths[i] + name);
  engine::files::setSearchPaths({});
  return report;
}

CheckReport checkPack(const Manifest& manifest, const std::filesystem::path& dir) {
  return checkPack(manifest, std::vector<std::string>{dir.string()});
}

}  // namespace assetgen
