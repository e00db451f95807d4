/*
 * Makes real sound and picture files for the tests and picks events out of a trace. The writers
 * create missing parent folders first. A sound is built by pushing silent samples through the
 * Vorbis encoder, whose packets are gathered into Ogg pages and written as the pages fill up. The
 * event filters copy matches in their original order, and the probe filter narrows the result of
 * the general one.
 */
#include "fixtures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace simtest {

namespace {

constexpr long kRate = 22050;

// Pageout yields a page once enough data has gathered, while flush forces out whatever is left.
// Both return 0 when there is nothing more to take, which ends the loop.
bool writePages(ogg_stream_state& stream, std::FILE* out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    if (std::fwrite(page.header, 1, page.header_len, out) != size_t(page.header_len) ||
        std::fwrite(page.body, 1, page.body_len, out) != size_t(page.body_len)) {
      return false;
    }
  }
  return true;
}

void makeParent(const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
}

}  // namespace

bool writeOgg(const std::string& path, double seconds) {
  makeParent(path);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  vorbis_info info;
  vorbis_info_init(&info);
  bool ok = vorbis_encode_init_vbr(&info, 1, kRate, 0.1f) == 0;
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  if (ok) {
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 1);
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing here ends the header pages, since Vorbis audio must begin on a fresh page.
    ok = writePages(stream, out, true);
    // The length is fixed in samples: 0.5 s is 11025, fed as ten blocks of 1024 and one of 785.
    long left = std::lround(seconds * kRate);
    while (ok) {
      long n = left < 1024 ? left : 1024;
      if (n > 0) {
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (long i = 0; i < n; ++i) buffer[0][i] = 0;
      }
      // Writing 0 samples tells the encoder that the stream ends. The loop therefore makes one
      // more pass after the last samples, to drain the remaining blocks, before it breaks.
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      left -= n;
      while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (ok && vorbis_bitrate_flushpacket(&dsp, &packet)) {
          ogg_stream_packetin(&stream, &packet);
          ok = writePages(stream, out, false);
        }
      }
      if (n == 0) break;
    }
    ok = ok && writePages(stream, out, true);
    // These three were set up inside this branch, so they are cleared here, the block before the
    // state it was made from. The info and comment exist either way and are cleared below.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
  }
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // The file is closed first so that it happens after a failure too, and so that a write error
  // showing up at closing counts.
  return std::fclose(out) == 0 && ok;
}

bool writePng(const std::string& path, int width, int height) {
  makeParent(path);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

void writeFile(const std::string& path, const std::string& bytes) {
  makeParent(path);
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<nlohmann::json> eventsOf(const std::vector<nlohmann::json>& events,
                                     const std::string& ev) {
  std::vector<nlohmann::json> out;
  for (const auto& e : events) {
    if (e.value("ev", "") == ev) out.push_back(e);
  }
  return out;
}

std::vector<nlohmann::json> probes(const std::vector<nlohmann::json>& events,
                                   const std::string& what) {
  std::vector<nlohmann::json> out;
  for (const auto& e : eventsOf(events, "probe")) {
    if (e.value("what", "") == what) out.push_back(e);
  }
  return out;
}

}  // namespace simtest
