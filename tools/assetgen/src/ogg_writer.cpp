/*
 * Encodes mono samples to an Ogg Vorbis file in one pass. Samples go to the encoder in chunks,
 * finished blocks become packets, packets are gathered into Ogg pages, and writePages() puts the
 * pages on disk. The three header packets must go in first and in their fixed order, and the end
 * of the input has to be signalled before the last blocks come out.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

// Hashes the name with wrapping unsigned arithmetic, then drops the top bit so that the serial is
// never negative.
int serialFor(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return static_cast<int>(hash & 0x7fffffff);
}

// Without flush, only pages that libogg considers full enough are written and the rest waits in
// the stream; with flush, everything pending goes out, even as a short page.
void writePages(ogg_stream_state& stream, FILE* out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
  }
}

}  // namespace

void writeOgg(const std::vector<float>& samples, const std::filesystem::path& path,
              const std::string& name, float quality) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, kSampleRate, quality) != 0)
    throw std::runtime_error("the Vorbis encoder refused its settings");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serialFor(name));
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing here makes the audio start on a fresh page, as the Vorbis format requires.
  writePages(stream, out.get(), true);

  const size_t chunk = 1024;
  // The loop runs one round past the data: 2500 samples go in as 1024, 1024, 452 and then 0. Empty
  // input goes straight to the closing round.
  for (size_t pos = 0;; pos += chunk) {
    const size_t count = pos < samples.size() ? std::min(chunk, samples.size() - pos) : 0;
    if (count == 0) {
      // A count of zero tells the encoder that the input has ended, so the loop below can drain
      // its last blocks before the break.
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (size_t i = 0; i < count; ++i) buffer[0][i] = std::clamp(samples[pos + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        writePages(stream, out.get(), false);
      }
    }
    if (count == 0) break;
  }
  writePages(stream, out.get(), true);
  ogg_stream_clear(&stream);
  // The block and the DSP state were built on top of info, so they are cleared before it.
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

}  // namespace assetgen
