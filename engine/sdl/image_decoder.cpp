#include "engine/sdl/image_decoder.h"

#include <SDL_image.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/sdl/jpeg_reader.h"
#include "engine/sdl/png_reader.h"

namespace engine::sdl {

namespace {

// One picture on its way: the file's bytes until decoded, then its pixels.
struct Pending : std::enable_shared_from_this<Pending> {
  std::string path;
  std::string bytes;
  std::mutex mutex;
  std::condition_variable ready;
  bool queued = false;
  bool done = false;
  SDL_Surface* surface = nullptr;
  ~Pending() { SDL_FreeSurface(surface); }
};

// ARGB is the layout SDL's software blitters are fastest with; GPUs take it as well. Takes the
// surface.
SDL_Surface* asArgb(SDL_Surface* surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return argb;
}

// Only the formats the book ships, by their signature: SDL_image's other loaders take whatever
// looks like their format (text holding "<svg", for one) and some leak on damaged input.
SDL_Surface* decode(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = nullptr;
  if (IMG_isPNG(rw)) {
    surface = IMG_LoadPNG_RW(rw);
  } else if (IMG_isJPG(rw)) {
    surface = IMG_LoadJPG_RW(rw);
  }
  SDL_RWclose(rw);
  return asArgb(surface);
}

// A few threads that decode pictures in the order asked. Never destroyed: textures may be
// released, and their decodes finished, while statics are torn down.
class Workers {
 public:
  static Workers& instance() {
    static auto* workers = new Workers;
    return *workers;
  }

  void add(std::shared_ptr<Pending> job) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(job));
      if (threads_.size() < kThreads && threads_.size() < queue_.size()) {
        threads_.emplace_back([this] { work(); }).detach();
      }
    }
    wake_.notify_one();
  }

 private:
  static constexpr size_t kThreads = 3;

  void work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return !queue_.empty(); });
      std::shared_ptr<Pending> job = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      SDL_Surface* surface = decode(job->bytes);
      {
        std::lock_guard<std::mutex> done(job->mutex);
        job->surface = surface;
        job->done = true;
        std::string().swap(job->bytes);
      }
      job->ready.notify_all();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Pending>> queue_;
  std::vector<std::thread> threads_;
};

// Handles made here; the handle is type-erased, so this tells ours from another backend's.
// Never destroyed: textures may still be released while statics are torn down.
std::mutex& handlesMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}
std::unordered_set<const void*>& ownHandles() {
  static auto* handles = new std::unordered_set<const void*>;
  return *handles;
}

// The job rides along in the texture as one of ours until a renderer takes its pixels.
void attach(Texture& texture, std::shared_ptr<Pending> job) {
  {
    std::lock_guard<std::mutex> lock(handlesMutex());
    ownHandles().insert(job.get());
  }
  texture.handle = std::shared_ptr<void>(job.get(), [job](void* p) mutable {
    {
      std::lock_guard<std::mutex> lock(handlesMutex());
      ownHandles().erase(p);
    }
    job.reset();
  });
}

// The cores this process may run on, at most 8.
size_t coresToUse() {
  cpu_set_t set;
  CPU_ZERO(&set);
  const int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
  return static_cast<size_t>(std::clamp(cores, 1, 8));
}

// Runs work(0 .. n-1) on this thread and as many others as there are cores, and returns once all
// is done.
template <typename Work>
void shareOut(size_t n, const Work& work) {
  std::atomic<size_t> next = 0;
  auto run = [&] {
    for (size_t i = next++; i < n; i = next++) work(i);
  };
  std::vector<std::jthread> helpers;
  for (size_t i = 1; i < std::min(n, coresToUse()); ++i) helpers.emplace_back(run);
  run();
}

}  // namespace

ImageDecoder sdlImageDecoder() {
  return [](const std::string& bytes, Texture& out) {
    // The size and the file's wholeness at once; a damaged or oversized file is refused here,
    // as the headless backend refuses it. The PNG reader would otherwise read on past the end of
    // a damaged file for as long as its chunks say.
    if (!pictureRefusal(bytes).empty()) return false;
    int w = 0, h = 0;
    if (!readImageSize(bytes, w, h) || w <= 0 || h <= 0) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool png = rw && IMG_isPNG(rw);
    const bool jpeg = rw && !png && IMG_isJPG(rw);
    if (rw) SDL_RWclose(rw);
    if ((!png && !jpeg) || (png && !pngChunksComplete(bytes))) return false;
    out.width = w;
    out.height = h;
    // Decoded once a renderer first asks for it: a picture never drawn (a panel waiting out of
    // sight) keeps only its file's bytes.
    auto job = std::make_shared<Pending>();
    job->path = out.path;
    job->bytes = bytes;
    attach(out, std::move(job));
    return true;
  };
}

namespace {

// Pixels decoded for the texture (ARGB8888; the surface is taken), kept in it as if a worker had
// made them, so that a renderer takes them instead of reading the file.
void keepDecodedSurface(Texture& texture, SDL_Surface* surface) {
  auto job = std::make_shared<Pending>();
  job->path = texture.path;
  job->surface = surface;
  job->done = true;
  attach(texture, std::move(job));
}

}  // namespace

void decodeForDrawing(const std::vector<TexturePtr>& textures) {
  // The pixels are made here, on the calling thread: the workers' own heaps would stay with the
  // process.
  struct Work {
    Texture* texture = nullptr;
    std::string bytes;
    SDL_Surface* argb = nullptr;
    bool png = false;
    bool ok = false;
  };
  std::vector<Work> work;
  for (const TexturePtr& texture : textures) {
    // Only a texture that holds nothing: pixels kept in one are already the renderer's.
    if (texture->handle) continue;
    // Read here: a file inside a zip comes through the one reader.
    const std::string path =
        texture->fullPath.empty() ? files::fullPathFor(texture->path) : texture->fullPath;
    auto bytes = path.empty() ? std::nullopt : files::readAll(path);
    if (!bytes) continue;
    int w = 0, h = 0;
    const bool png = plainPngSize(*bytes, w, h);
    const bool jpeg = !png && bytes->starts_with("\xff\xd8") && readImageSize(*bytes, w, h);
    SDL_Surface* argb = png || jpeg
                            ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)
                            : nullptr;
    work.push_back({texture.get(), std::move(*bytes), argb, png, false});
  }
  shareOut(work.size(), [&work](size_t i) {
    Work& w = work[i];
    if (w.argb) w.ok = w.png ? readPlainPng(w.bytes, w.argb) : readJpeg(w.bytes, w.argb);
  });
  for (Work& w : work) {
    if (!w.ok) {
      // Any other picture is decoded as the renderer would (a failure is left to it to report).
      SDL_FreeSurface(w.argb);
      w.argb = decode(w.bytes);
    }
    if (w.argb) keepDecodedSurface(*w.texture, w.argb);
  }
}

Decode takeDecodedSurface(Texture& texture, bool wait, SDL_Surface*& surface) {
  surface = nullptr;
  void* p = texture.handle.get();
  {
    std::lock_guard<std::mutex> lock(handlesMutex());
    if (!p || !ownHandles().contains(p)) return Decode::NotOurs;
  }
  auto* job = static_cast<Pending*>(p);
  std::unique_lock<std::mutex> lock(job->mutex);
  if (!job->done && !job->queued) {
    job->queued = true;
    if (!wait) {
      lock.unlock();
      Workers::instance().add(job->shared_from_this());
      return Decode::Pending;
    }
    // Wanted now: decoded here rather than handed to a worker and waited for.
    job->surface = decode(job->bytes);
    job->done = true;
    std::string().swap(job->bytes);
  }
  if (!job->done && !wait) return Decode::Pending;
  job->ready.wait(lock, [job] { return job->done; });
  if (!job->surface) log("render: cannot decode picture %s", job->path.c_str());
  surface = asArgb(std::exchange(job->surface, nullptr));
  lock.unlock();
  // The pixels have left the texture: another renderer reloads the file.
  texture.handle.reset();
  return Decode::Done;
}

}  // namespace engine::sdl
