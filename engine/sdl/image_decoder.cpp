#include "engine/sdl/image_decoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/sdl/jpeg_reader.h"
#include "engine/sdl/png_reader.h"
#include "engine/sdl/worker_pool.h"

namespace engine::sdl {

namespace {

// One picture on its way: the file's bytes until decoded, then its pixels. Waiting: nothing is
// done until a renderer asks; Queued: given to workers, its parts taken by the first threads to
// come (workers, or the renderer that needs it now); Running: every part taken, being decoded;
// Done: decoded.
enum class Stage { Waiting, Queued, Running, Done };

}  // namespace

struct PendingPicture : std::enable_shared_from_this<PendingPicture> {
  std::string path;
  std::string bytes;
  std::mutex mutex;
  std::condition_variable ready;
  Stage stage = Stage::Waiting;
  // For a frame about to draw it: pixels of the picture's size, not yet filled, made by the
  // thread that queued it so that they come from its heap.
  SDL_Surface* blank = nullptr;
  bool png = false;
  // A large JPEG drawn first is read in bands of rows, each by its own thread; any other picture
  // in one part.
  int parts = 1;
  int partsTaken = 0;
  int partsDone = 0;
  bool partsRead = true;
  // Decoded for a frame from the file, as the renderer would load it: a failure is left to it.
  bool forDrawing = false;
  // That frame's decodes, while it is drawn (read and written on the thread that draws it).
  DrawingDecodes* batch = nullptr;
  SDL_Surface* surface = nullptr;
  ~PendingPicture() {
    SDL_FreeSurface(surface);
    SDL_FreeSurface(blank);
  }
};

namespace {

using Pending = PendingPicture;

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

// ARGB8888 pixels as SDL_CreateRGBSurfaceWithFormat makes them (SIMD-aligned, freed with the
// surface, and once it is run-length encoded), but not zeroed: they are about to be filled, and
// the pages are first touched by the thread that fills them.
SDL_Surface* blankArgb(int w, int h) {
  const size_t pitch = 4 * static_cast<size_t>(w);
  void* pixels = SDL_SIMDAlloc(pitch * static_cast<size_t>(h));
  SDL_Surface* surface =
      pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, static_cast<int>(pitch),
                                                  SDL_PIXELFORMAT_ARGB8888)
             : nullptr;
  if (!surface) {
    SDL_SIMDFree(pixels);
    return nullptr;
  }
  surface->flags = (surface->flags & ~SDL_PREALLOC) | SDL_SIMD_ALIGNED;
  return surface;
}

// Takes the next part of the job no thread has taken yet, if there is one.
bool takePart(Pending& job, int& part) {
  std::lock_guard<std::mutex> lock(job.mutex);
  if (job.stage != Stage::Queued) return false;
  part = job.partsTaken++;
  if (job.partsTaken == job.parts) job.stage = Stage::Running;
  return true;
}

// Decodes a part this thread has taken, without the job's lock held; the thread that finishes the
// last part finishes the picture.
void decodePart(Pending& job, int part) {
  bool read = false;
  if (job.blank && job.png) {
    read = readPlainPng(job.bytes, job.blank);
  } else if (job.blank) {
    const int h = job.blank->h;
    // Bands of whole rows of blocks (16 rows at most), so none is decoded twice.
    const auto edge = [&](int i) { return i == job.parts ? h : (h * i / job.parts) & ~15; };
    read = readJpegRows(job.bytes, job.blank, edge(part), edge(part + 1));
  }
  {
    std::lock_guard<std::mutex> lock(job.mutex);
    job.partsRead = job.partsRead && read;
    if (++job.partsDone < job.parts) return;
  }
  // The others are done with the pixels.
  SDL_Surface* surface = job.partsRead ? std::exchange(job.blank, nullptr) : nullptr;
  // Any other picture is decoded as the renderer would (a failure is left to it to report).
  if (!surface) surface = decode(job.bytes);
  {
    std::lock_guard<std::mutex> lock(job.mutex);
    SDL_FreeSurface(std::exchange(job.blank, nullptr));
    job.surface = surface;
    job.stage = Stage::Done;
    std::string().swap(job.bytes);
  }
  job.ready.notify_all();
}

// Decodes on this thread every part of the job no thread has taken yet.
void decodeUntaken(Pending& job) {
  for (int part = 0; takePart(job, part);) decodePart(job, part);
}

// A worker's turn at a part of a job, unless other threads have taken them all or it was called
// off.
void runQueued(const std::shared_ptr<Pending>& job) {
  int part = 0;
  if (takePart(*job, part)) decodePart(*job, part);
}

// The window's decodes, a scene's pictures at once while it goes on drawing. Never destroyed:
// textures may be released, and their decodes finished, while statics are torn down.
WorkerPool& windowWorkers() {
  static auto* pool = new WorkerPool(3, WorkerPool::Priority::Normal);
  return *pool;
}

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

// The rows from which a JPEG drawn first is read in bands.
constexpr int kRowsToShare = 256;

DrawingDecodes::DrawingDecodes(const std::vector<TexturePtr>& textures) {
  std::vector<std::function<void()>> rest;
  for (const TexturePtr& texture : textures) {
    // Only a texture that holds nothing: pixels kept in one are already the renderer's.
    if (texture->handle) continue;
    // Read here: a file inside a zip comes through the one reader.
    const std::string path =
        texture->fullPath.empty() ? files::fullPathFor(texture->path) : texture->fullPath;
    auto bytes = path.empty() ? std::nullopt : files::readAll(path);
    if (!bytes) continue;
    auto job = std::make_shared<Pending>();
    job->path = texture->path;
    int w = 0, h = 0;
    job->png = plainPngSize(*bytes, w, h);
    const bool jpeg = !job->png && bytes->starts_with("\xff\xd8") && readImageSize(*bytes, w, h);
    // The pixels are made here, on the calling thread: the workers' own heaps would stay with the
    // process.
    if (job->png || jpeg) job->blank = blankArgb(w, h);
    job->bytes = std::move(*bytes);
    job->forDrawing = true;
    job->batch = this;
    job->stage = Stage::Queued;
    attach(*texture, job);
    jobs_.emplace_back(texture, job);
    if (jobs_.size() == 1) {
      // The first (most often the backdrop) is drawn first, and waited for at once: started now,
      // while the other files are read, and a large JPEG is read in bands on several threads.
      if (jpeg && h >= kRowsToShare)
        job->parts = static_cast<int>(std::min<size_t>(coresToUse(), 3));
      std::vector<std::function<void()>> first(static_cast<size_t>(job->parts),
                                               [job] { runQueued(job); });
      WorkerPool::shared().add(std::move(first));
    } else {
      rest.emplace_back([job] { runQueued(job); });
    }
  }
  WorkerPool::shared().add(std::move(rest));
}

bool DrawingDecodes::decodeNext() {
  for (; next_ < jobs_.size(); ++next_) {
    Pending& job = *jobs_[next_].second;
    int part = 0;
    if (!takePart(job, part)) continue;
    decodePart(job, part);
    return true;
  }
  return false;
}

DrawingDecodes::~DrawingDecodes() {
  for (auto& [texture, pending] : jobs_) {
    const std::shared_ptr<Pending>& job = pending;
    std::unique_lock<std::mutex> lock(job->mutex);
    job->batch = nullptr;
    if (job->stage == Stage::Queued && job->partsTaken == 0) {
      // Not drawn after all: the texture holds nothing again, as before.
      job->stage = Stage::Waiting;
      lock.unlock();
      if (texture->handle.get() == job.get()) texture->handle.reset();
      continue;
    }
    // No decode outlives the frame that asked for it.
    lock.unlock();
    decodeUntaken(*job);
    lock.lock();
    job->ready.wait(lock, [&job] { return job->stage == Stage::Done; });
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
  if (job->stage == Stage::Waiting && !wait) {
    job->stage = Stage::Queued;
    lock.unlock();
    windowWorkers().add([job = job->shared_from_this()] { runQueued(job); });
    return Decode::Pending;
  }
  if (wait && (job->stage == Stage::Waiting || job->stage == Stage::Queued)) {
    // Wanted now: decoded here (what no worker has taken of it) rather than waited for.
    job->stage = Stage::Queued;
    lock.unlock();
    decodeUntaken(*job);
    lock.lock();
  }
  if (job->stage != Stage::Done && !wait) return Decode::Pending;
  // Being decoded by a worker: the frame's next pictures are decoded here meanwhile, while there
  // are any no worker has taken (a busy machine), rather than waiting idle.
  DrawingDecodes* batch = job->batch;
  while (job->stage != Stage::Done) {
    lock.unlock();
    const bool helped = batch && batch->decodeNext();
    lock.lock();
    if (!helped) job->ready.wait(lock, [job] { return job->stage == Stage::Done; });
  }
  surface = asArgb(std::exchange(job->surface, nullptr));
  const bool quiet = !surface && job->forDrawing;
  if (!surface && !quiet) log("render: cannot decode picture %s", job->path.c_str());
  lock.unlock();
  // The pixels have left the texture: another renderer reloads the file.
  texture.handle.reset();
  return quiet ? Decode::NotOurs : Decode::Done;
}

}  // namespace engine::sdl
