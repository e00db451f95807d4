#include "engine/sdl/png_writer.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/worker_pool.h"

namespace engine::sdl {

namespace {

// A fixed number of bands, so the file is the same on every machine.
constexpr int kBands = 8;

// One band of rows, filtered ("sub": each byte less the one a pixel before) and deflated on its
// own. All bands but the last end on a byte boundary without closing the stream, so joined they
// make one zlib stream; their checksums combine. Its memory is taken on the calling thread (room
// for the worst case, touched only as far as it is written), as the workers' own heaps would
// stay with the process.
struct Band {
  int top = 0, bottom = 0;
  bool last = false;
  z_stream z{};
  bool initialised = false;
  std::unique_ptr<unsigned char[]> row, out;
  size_t rowBytes = 0, outBytes = 0, written = 0;
  uLong adler = 1;
  bool ok = false;

  Band() = default;
  Band(const Band&) = delete;
  Band& operator=(const Band&) = delete;
  ~Band() {
    if (initialised) deflateEnd(&z);
  }

  bool prepare(int width, int from, int to, bool isLast) {
    top = from, bottom = to, last = isLast;
    // An 8 KiB window and a small hash: screenshots compress nearly as well, in far less memory.
    initialised = deflateInit2(&z, 1, Z_DEFLATED, -13, 6, Z_DEFAULT_STRATEGY) == Z_OK;
    if (!initialised) return false;
    rowBytes = 1 + 3 * static_cast<size_t>(width);
    // The sync marker and a stored block's overhead come on top of zlib's bound.
    outBytes = deflateBound(&z, static_cast<uLong>(rowBytes * (to - from))) + 64;
    row = std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[rowBytes]);
    out = std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[outBytes]);
    return row && out;
  }

  void encode(const SDL_Surface* s) {
    row[0] = 1;  // the sub filter
    z.next_out = out.get();
    z.avail_out = static_cast<uInt>(outBytes);
    int status = Z_OK;
    for (int y = top; y < bottom && status == Z_OK; ++y) {
      // ARGB8888 words are B, G, R, A in memory on a little-endian machine.
      const auto* px = static_cast<const unsigned char*>(s->pixels) + y * s->pitch;
      unsigned char r = 0, g = 0, b = 0;
      for (int x = 0; x < s->w; ++x, px += 4) {
        unsigned char* o = &row[1 + 3 * static_cast<size_t>(x)];
        o[0] = static_cast<unsigned char>(px[2] - r);
        o[1] = static_cast<unsigned char>(px[1] - g);
        o[2] = static_cast<unsigned char>(px[0] - b);
        r = px[2], g = px[1], b = px[0];
      }
      adler = adler32(adler, row.get(), static_cast<uInt>(rowBytes));
      z.next_in = row.get();
      z.avail_in = static_cast<uInt>(rowBytes);
      const int flush = y + 1 < bottom ? Z_NO_FLUSH : (last ? Z_FINISH : Z_SYNC_FLUSH);
      status = deflate(&z, flush);
      // The room is for the worst case: all the input is taken, and all the output fits.
      if (z.avail_in > 0 || z.avail_out == 0) status = Z_BUF_ERROR;
    }
    written = outBytes - z.avail_out;
    ok = last ? status == Z_STREAM_END : status == Z_OK;
  }

  size_t filteredBytes() const { return rowBytes * static_cast<size_t>(bottom - top); }
};

void putBig32(std::vector<unsigned char>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(v >> shift));
}

// A chunk: its length, type, data and the CRC of type and data. The data may come in pieces.
bool writeChunk(std::FILE* file, std::string_view type,
                const std::vector<std::basic_string_view<unsigned char>>& pieces) {
  size_t length = 0;
  for (const auto& p : pieces) length += p.size();
  std::vector<unsigned char> head;
  putBig32(head, static_cast<uint32_t>(length));
  head.insert(head.end(), type.begin(), type.end());
  uLong crc = crc32(0, head.data() + 4, 4);
  bool ok = std::fwrite(head.data(), 1, head.size(), file) == head.size();
  for (const auto& p : pieces) {
    crc = crc32(crc, p.data(), static_cast<uInt>(p.size()));
    ok = ok && std::fwrite(p.data(), 1, p.size(), file) == p.size();
  }
  std::vector<unsigned char> tail;
  putBig32(tail, static_cast<uint32_t>(crc));
  return ok && std::fwrite(tail.data(), 1, tail.size(), file) == tail.size();
}

}  // namespace

struct PngWrite::Job {
  const SDL_Surface* frame = nullptr;
  std::string path;
  std::FILE* file = nullptr;
  std::array<Band, kBands> bands;
  bool ok = false;
  int error = 0;
  // The bands not compressed yet; whichever finishes last writes the file.
  std::atomic<int> left = kBands;
  std::mutex mutex;
  std::condition_variable changed;
  bool opened = false;
  bool done = false;

  // The memory for compressing a frame of this size; false when it is not there.
  bool prepare(int w, int h) {
    for (int i = 0; i < kBands; ++i) {
      if (!bands[i].prepare(w, h * i / kBands, h * (i + 1) / kBands, i + 1 == kBands)) {
        return false;
      }
    }
    return true;
  }

  // On a worker: the file made (creating it is slow on some disks), or the reason it could not be.
  void open() {
    errno = 0;
    std::FILE* made = std::fopen(path.c_str(), "wb");
    const int failure = made ? 0 : errno;
    std::lock_guard<std::mutex> lock(mutex);
    file = made;
    error = failure;
    opened = true;
    changed.notify_all();
  }

  void waitOpened() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return opened; });
  }

  // Compresses the bands at once, on the workers.
  void start() {
    std::vector<std::function<void()>> work;
    for (Band& band : bands) {
      work.emplace_back([&band, this] {
        band.encode(frame);
        if (--left == 0) writeAndClose();
      });
    }
    WorkerPool::shared().add(std::move(work));
  }

  void writeAndClose() {
    errno = 0;
    bool whole = writeFile();
    if (std::fclose(file) != 0) whole = false;
    const int failure = whole ? 0 : errno;
    // Told under the lock: the waiter frees the job as soon as it sees it done.
    std::lock_guard<std::mutex> lock(mutex);
    ok = whole;
    error = failure;
    done = true;
    changed.notify_all();
  }

  void wait() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return done; });
  }

  bool writeFile() {
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : bands) {
      if (!band.ok) return false;
      adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.filteredBytes()));
    }
    using Bytes = std::basic_string_view<unsigned char>;
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    putBig32(header, static_cast<uint32_t>(frame->w));
    putBig32(header, static_cast<uint32_t>(frame->h));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filtered, not interlaced
    static constexpr unsigned char kZlibHeader[] = {0x58, 0x09};  // deflate, 8 KiB window, fastest
    std::vector<unsigned char> checksum;
    putBig32(checksum, static_cast<uint32_t>(adler));
    std::vector<Bytes> data = {Bytes(kZlibHeader, sizeof kZlibHeader)};
    for (const Band& band : bands) data.emplace_back(band.out.get(), band.written);
    data.emplace_back(checksum.data(), checksum.size());
    return std::fwrite(kSignature, 1, sizeof kSignature, file) == sizeof kSignature &&
           writeChunk(file, "IHDR", {Bytes(header.data(), header.size())}) &&
           writeChunk(file, "IDAT", data) && writeChunk(file, "IEND", {});
  }
};

PngWrite::PngWrite() = default;

PngWrite::~PngWrite() { finish(); }

void PngWrite::open(const std::string& path) {
  finish();
  auto job = std::make_unique<Job>();
  job->path = path;
  WorkerPool::shared().add([job = job.get()] { job->open(); });
  opening_ = std::move(job);
}

bool PngWrite::start(const SDL_Surface* argb, const std::string& path) {
  open(path);
  return start(argb);
}

bool PngWrite::start(const SDL_Surface* argb) {
  std::unique_ptr<Job> job = std::move(opening_);
  if (!job) {
    error_ = EBADF;
    return false;
  }
  // The memory for the compression is taken now, once the frame is drawn and the pictures it
  // did not keep are gone.
  const bool prepared = job->prepare(argb->w, argb->h);
  job->waitOpened();
  if (!prepared || !job->file) {
    error_ = prepared ? job->error : 0;
    if (job->file) std::fclose(job->file);
    return false;
  }
  job->frame = argb;
  job_ = std::move(job);
  job_->start();
  return true;
}

bool PngWrite::finish() {
  if (opening_) {
    // Opened for a frame never given: left as it was made.
    opening_->waitOpened();
    if (opening_->file) std::fclose(opening_->file);
    opening_.reset();
  }
  if (!job_) return true;
  job_->wait();
  const bool ok = job_->ok;
  error_ = job_->error;
  job_.reset();
  return ok;
}

}  // namespace engine::sdl
