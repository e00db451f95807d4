#include "engine/headless/png_check.h"

#include <libdeflate.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/io/big_endian.h"

namespace engine::headless {

namespace {

constexpr size_t kSignatureSize = 8;
// The sides the decoder's callers take at most; the image data of one side is then well within
// every limit of the decoder.
constexpr uint32_t kMaxSide = 4096;
// The largest image-data chunk taken here, far below the decoder's own limit on a chunk.
constexpr uint32_t kMaxDataChunk = 1 << 20;
constexpr uint8_t kLastFilter = 4;  // none, sub, up, average, Paeth

struct Chunk {
  const unsigned char* data = nullptr;
  uint32_t length = 0;
  char type[4] = {};
  bool is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
};

// The chunks in order, each with a correct checksum; false when any is cut short or damaged, or
// when anything follows the end chunk.
bool readChunks(std::string_view bytes, std::vector<Chunk>& chunks) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t at = kSignatureSize;
  while (bytes.size() - at >= 12) {
    Chunk c;
    c.length = be32(b + at);
    if (c.length > kMaxDataChunk || bytes.size() - at - 12 < c.length) return false;
    std::memcpy(c.type, b + at + 4, 4);
    c.data = b + at + 8;
    const uint32_t crc = libdeflate_crc32(0, b + at + 4, 4 + size_t{c.length});
    if (crc != be32(c.data + c.length)) return false;
    chunks.push_back(c);
    at += 12 + size_t{c.length};
    if (c.is("IEND")) return at == bytes.size();
  }
  return false;
}

// The image data, inflated piece by piece into a small buffer and checked as it comes: exactly
// `rows` rows of `rowBytes` bytes (each after its filter byte), then the end of the stream with
// its checksum, and nothing after it. The stream must declare the largest window, so that no
// distance in it can reach further back than the window: the verdict then cannot depend on how
// the decoder cuts its output.
class ImageData {
 public:
  ImageData(size_t rowBytes, size_t rows) : stride_(rowBytes + 1), total_(stride_ * rows) {}
  ~ImageData() {
    if (open_) inflateEnd(&z_);
  }
  ImageData(const ImageData&) = delete;
  ImageData& operator=(const ImageData&) = delete;

  bool check(const std::vector<Chunk>& chunks, size_t first, size_t last) {
    std::vector<const Chunk*> parts;
    for (size_t i = first; i < last; ++i) parts.push_back(&chunks[i]);
    // The two-byte zlib header: deflate, a 32 KiB window, no preset dictionary, its check bits.
    unsigned char head[2];
    size_t got = 0;
    size_t part = 0, within = 0;
    while (got < 2 && part < parts.size()) {
      if (within == parts[part]->length) {
        ++part, within = 0;
        continue;
      }
      head[got++] = parts[part]->data[within++];
    }
    if (got < 2 || head[0] != 0x78 || (head[1] & 0x20) != 0 || (head[0] * 256 + head[1]) % 31 != 0)
      return false;
    if (inflateInit2(&z_, -15) != Z_OK) return false;
    open_ = true;
    // The stream's data, then its checksum (4 bytes, big-endian) after the end of the deflate data.
    unsigned char tail[4];
    size_t tailGot = 0;
    bool ended = false;
    for (; part < parts.size(); ++part, within = 0) {
      const Chunk& c = *parts[part];
      const unsigned char* p = c.data + within;
      size_t left = c.length - within;
      if (ended) {
        while (left > 0 && tailGot < 4) tail[tailGot++] = *p++, --left;
        if (left > 0) return false;
        continue;
      }
      z_.next_in = const_cast<unsigned char*>(p);
      z_.avail_in = static_cast<uInt>(left);
      while (z_.avail_in > 0 && !ended) {
        z_.next_out = out_;
        z_.avail_out = kOut;
        const int status = inflate(&z_, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) return false;
        if (!take(out_, kOut - z_.avail_out)) return false;
        ended = status == Z_STREAM_END;
      }
      if (ended) {
        p = z_.next_in;
        left = z_.avail_in;
        while (left > 0 && tailGot < 4) tail[tailGot++] = *p++, --left;
        if (left > 0) return false;
      }
    }
    return ended && tailGot == 4 && seen_ == total_ && adler_ == be32(tail);
  }

 private:
  // Small enough for the stack: the image data goes through it and is not kept.
  static constexpr uInt kOut = 32 * 1024;

  // Takes the next piece of the image data: its filter bytes valid, and no more than the image.
  bool take(const unsigned char* p, size_t n) {
    if (n > total_ - seen_) return false;
    adler_ = static_cast<uint32_t>(libdeflate_adler32(adler_, p, n));
    // The next filter byte's offset within this piece.
    size_t next = (stride_ - seen_ % stride_) % stride_;
    for (; next < n; next += stride_) {
      if (p[next] > kLastFilter) return false;
    }
    seen_ += n;
    return true;
  }

  size_t stride_, total_;
  size_t seen_ = 0;
  uint32_t adler_ = 1;
  z_stream z_{};
  bool open_ = false;
  unsigned char out_[kOut];
};

}  // namespace

bool plainPngDecodes(std::string_view bytes) {
  static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  if (bytes.substr(0, kSignatureSize) != kSignature) return false;
  std::vector<Chunk> chunks;
  if (!readChunks(bytes, chunks)) return false;
  // The header first, a background colour at most, the image data, the end.
  size_t i = 0;
  if (chunks.size() < 3 || !chunks[i].is("IHDR") || chunks[i].length != 13) return false;
  const unsigned char* h = chunks[i++].data;
  const uint32_t width = be32(h), height = be32(h + 4);
  const uint8_t depth = h[8], colour = h[9];
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || depth != 8 ||
      (colour != 2 && colour != 6) || h[10] != 0 || h[11] != 0 || h[12] != 0) {
    return false;
  }
  // A background colour of 16-bit samples whose high bytes are zero, as 8-bit pictures need.
  if (chunks[i].is("bKGD")) {
    const unsigned char* k = chunks[i].data;
    if (chunks[i].length != 6 || k[0] != 0 || k[2] != 0 || k[4] != 0) return false;
    ++i;
  }
  const size_t firstData = i;
  while (i < chunks.size() && chunks[i].is("IDAT")) ++i;
  if (i == firstData || i + 1 != chunks.size() || !chunks[i].is("IEND") || chunks[i].length != 0)
    return false;
  const size_t channels = colour == 6 ? 4 : 3;
  ImageData data(channels * width, height);
  return data.check(chunks, firstData, i);
}

}  // namespace engine::headless
