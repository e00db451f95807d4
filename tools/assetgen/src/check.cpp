#include "check.h"

#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "ogg_reader.h"
#include "sound_check.h"

namespace assetgen {

namespace {

std::string firstBytes(const std::filesystem::path& path, size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

bool looksLike(const Entry& entry, const std::string& head) {
  if (entry.kind == Entry::Kind::Picture)
    return entry.isJpeg() ? head.rfind("\xff\xd8\xff", 0) == 0 : head.rfind("\x89PNG", 0) == 0;
  if (entry.kind == Entry::Kind::Font)
    return head.rfind(std::string("\0\1\0\0", 4), 0) == 0 || head.rfind("OTTO", 0) == 0 ||
           head.rfind("true", 0) == 0;
  return true;
}

std::string format(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

double oggSeconds(const std::filesystem::path& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return -1;
  const double seconds = ov_time_total(&file, -1);
  ov_clear(&file);
  return seconds;
}

CheckReport checkPack(const Manifest& manifest, const std::filesystem::path& dir) {
  CheckReport report;
  LoudnessCheck loudness;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  for (const auto& entry : manifest.entries()) {
    const auto path = dir / entry.file;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
      report.missing.push_back(entry.file);
      continue;
    }
    if (!looksLike(entry, firstBytes(path, 8))) {
      report.undecodable.push_back(entry.file + " (not the format its name claims)");
      continue;
    }
    if (entry.kind == Entry::Kind::Picture) {
      SDL_Surface* image = IMG_Load(path.c_str());
      if (!image) {
        report.undecodable.push_back(entry.file + " (" + IMG_GetError() + ")");
        continue;
      }
      if (image->w != entry.width || image->h != entry.height) {
        std::ostringstream line;
        line << entry.file << ": " << image->w << " x " << image->h << ", expected " << entry.width
             << " x " << entry.height;
        report.wrongSize.push_back(line.str());
      }
      SDL_FreeSurface(image);
    } else if (entry.kind == Entry::Kind::Sound) {
      const auto pcm = readOgg(path);
      if (!pcm) {
        report.undecodable.push_back(entry.file + " (not Ogg Vorbis)");
        continue;
      }
      const double seconds = pcm->seconds();
      const double limit = entry.data.value("max_seconds", 0.0);
      if (limit > 0 && seconds > limit)
        report.tooLong.push_back(entry.file + ": " + format(seconds) + " s, at most " +
                                 format(limit) + " s");
      loudness.add(entry, *pcm, report.wrongLoudness);
    }
  }
  loudness.comparePages(manifest, report.wrongLoudness);
  report.loudness = loudness.measured();
  return report;
}

}  // namespace assetgen
