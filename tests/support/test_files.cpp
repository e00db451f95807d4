/*
 * Builds test assets in memory and puts them on disk. PNG data is joined from chunks framed with a
 * length and a checksum, around a zlib stream of filtered rows; sounds come from a small wrapper
 * over libvorbis and libogg. pngFile only returns bytes, while writePicture and writeSound pass
 * theirs to writeFile and report failure as false.
 */
#include "test_files.h"

#include <stdlib.h>
#include <vorbis/vorbisenc.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace test_support {

TempDir::TempDir(const std::string& prefix) {
  // mkdtemp replaces the six X's in place, so they must end the name and the string must be
  // writable.
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  // A destructor must not throw, so a failed removal is dropped through the error code.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

bool writeFile(const std::string& dir, const std::string& relativePath, const std::string& bytes) {
  std::filesystem::path path = std::filesystem::path(dir) / relativePath;
  // Not looked at: if the folders could not be made, opening the file fails and the result is
  // false.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

namespace {

void appendBigEndian(std::string& out, uint32_t value) {
  // Highest byte first, as PNG stores its numbers: 300 becomes 00 00 01 2C.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void appendChunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data alone, but the checksum below covers the type and the data. An
  // empty IEND has length 0 and a checksum over its four letters.
  appendBigEndian(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  appendBigEndian(out, static_cast<uint32_t>(
                           crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

}  // namespace

std::string zlibStream(const std::string& data, int window) {
  z_stream z{};
  if (deflateInit2(&z, 6, Z_DEFLATED, window, 8, Z_DEFAULT_STRATEGY) != Z_OK) return "";
  // deflateBound gives room enough for the whole stream, so a single deflate call with Z_FINISH
  // can end it; total_out then gives the real size.
  std::string out(deflateBound(&z, data.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const bool ok = deflate(&z, Z_FINISH) == Z_STREAM_END;
  out.resize(z.total_out);
  deflateEnd(&z);
  return ok ? out : "";
}

std::string pngRows(int width, int height, int channels) {
  std::string rows;
  uint32_t state = 12345;
  for (int y = 0; y < height; ++y) {
    // The filter number runs from 0 to 4 and starts again, so row 7 gets filter 2.
    rows += static_cast<char>(y % 5);
    for (int i = 0; i < width * channels; ++i) {
      // Unsigned overflow wraps, so the sequence is the same on each run. The top byte is taken
      // because the low bits of such a generator repeat quickly.
      state = state * 1103515245u + 12345u;
      rows += static_cast<char>(state >> 24);
    }
  }
  return rows;
}

std::string pngFile(const PngParts& parts) {
  std::string header;
  appendBigEndian(header, static_cast<uint32_t>(parts.width));
  appendBigEndian(header, static_cast<uint32_t>(parts.height));
  header += {8, static_cast<char>(parts.colour), 0, 0, static_cast<char>(parts.interlaced)};
  std::string png("\x89PNG\r\n\x1a\n", 8);
  appendChunk(png, "IHDR", header);
  for (const auto& [type, data] : parts.extra) appendChunk(png, type.c_str(), data);
  const std::string packed = zlibStream(parts.rows, parts.window);
  // With 10 packed bytes, a piece of 4 gives chunks of 4, 4 and 2 bytes. If compression failed,
  // packed is empty and no IDAT is written.
  const size_t piece = parts.piece ? parts.piece : std::max<size_t>(packed.size(), 1);
  for (size_t at = 0; at < packed.size(); at += piece) {
    appendChunk(png, "IDAT", packed.substr(at, piece));
  }
  appendChunk(png, "IEND", "");
  return png;
}

bool writePicture(const std::string& dir, const std::string& relativePath, int width, int height) {
  std::string header;
  appendBigEndian(header, static_cast<uint32_t>(width));
  appendBigEndian(header, static_cast<uint32_t>(height));
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  // Each row: filter byte 0, then opaque orange pixels.
  std::string rows;
  for (int y = 0; y < height; ++y) {
    rows += '\0';
    for (int x = 0; x < width; ++x) rows.append("\xff\x80\x00", 3);
  }
  // Goes into compress as the room available and comes back as the bytes used, which the resize
  // below relies on.
  uLongf packedSize = compressBound(rows.size());
  std::string packed(packedSize, '\0');
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
               reinterpret_cast<const Bytef*>(rows.data()), rows.size()) != Z_OK) {
    return false;
  }
  packed.resize(packedSize);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", "");
  return writeFile(dir, relativePath, png);
}

namespace {

constexpr long kSampleRate = 22050;

// Collects a whole Ogg stream in out_: the constructor writes the headers, silence() the audio and
// the end. Call silence() once, and only if ok(), since the analysis state is otherwise not set
// up.
class OggEncoder {
 public:
  OggEncoder() {
    vorbis_info_init(&info_);
    ok_ = vorbis_encode_init_vbr(&info_, 1, kSampleRate, 0.1f) == 0;
    vorbis_comment_init(&comment_);
    if (!ok_) return;
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, 1);
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &commentHeader);
    ogg_stream_packetin(&stream_, &codeHeader);
    // Flushing forces the headers out onto finished pages, so that audio starts on a new page, as
    // Ogg Vorbis requires.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page)) append(page);
  }
  ~OggEncoder() {
    if (ok_) {
      // Undone in reverse order of setup: the block refers to the analysis state, and that to
      // info_, which must therefore go last.
      ogg_stream_clear(&stream_);
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
    }
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  OggEncoder(const OggEncoder&) = delete;
  OggEncoder& operator=(const OggEncoder&) = delete;

  bool ok() const { return ok_; }

  // Silence of the given number of samples, then the end of the stream.
  std::string silence(long samples) {
    for (long done = 0; done < samples;) {
      // 2205 samples go in as 1024, 1024 and 157.
      long n = std::min(1024L, samples - done);
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
      std::fill(buffer[0], buffer[0] + n, 0.0f);
      vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
      drain();
      done += n;
    }
    // Writing zero samples tells the encoder that the input has ended; it then gives out what it
    // still holds and marks the last packet.
    vorbis_analysis_wrote(&dsp_, 0);
    drain();
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page)) append(page);
    return out_;
  }

 private:
  void drain() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      // No packet is taken here because the bitrate manager receives the block and hands out its
      // packets below.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page)) append(page);
      }
    }
  }
  void append(const ogg_page& page) {
    // The page points into memory owned by the stream, so it is copied before the next libogg call
    // can change it.
    out_.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out_.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  bool ok_ = false;
  std::string out_;
};

}  // namespace

bool writeSound(const std::string& dir, const std::string& relativePath, double seconds) {
  OggEncoder encoder;
  if (!encoder.ok()) return false;
  // 0.1 seconds is 2205 samples; zero seconds gives a stream with no samples.
  return writeFile(dir, relativePath, encoder.silence(std::lround(seconds * kSampleRate)));
}

}  // namespace test_support
