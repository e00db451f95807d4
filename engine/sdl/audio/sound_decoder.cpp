#include "engine/sdl/audio/sound_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/headless/ogg_memory.h"
#include "engine/io/files.h"

namespace engine::sdl {

namespace {

// Ogg Vorbis is decoded here, not by the mixer: its loader holds the audio device's lock while it
// decodes, so the sound being played stalled, and so did the main thread at the next sound it
// started, for as long as a narration line took to decode. Null when the bytes do not decode.
Mix_Chunk* decodeOgg(const std::string& bytes) {
  headless::OggMemory memory{bytes};
  OggVorbis_File file;
  if (headless::openOgg(memory, file) != 0) return nullptr;
  const vorbis_info* info = ov_info(&file, -1);
  const int rate = info ? static_cast<int>(info->rate) : 0;
  const int channels = info ? info->channels : 0;
  const ogg_int64_t frames = ov_pcm_total(&file, -1);
  int deviceRate = 0, deviceChannels = 0;
  Uint16 deviceFormat = 0;
  SDL_AudioCVT cvt;
  if (channels <= 0 || frames <= 0 || !Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels) ||
      SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, deviceFormat,
                        static_cast<Uint8>(deviceChannels), deviceRate) < 0) {
    ov_clear(&file);
    return nullptr;
  }
  // Decoded straight into the one buffer the converted sound keeps, its size known up front: a
  // buffer grown as it fills left its copies in the worker's heap.
  const size_t room = static_cast<size_t>(frames) * static_cast<size_t>(channels) * 2;
  cvt.buf = static_cast<Uint8*>(SDL_malloc(room * static_cast<size_t>(cvt.len_mult)));
  size_t filled = 0;
  long got = 0;
  int section = 0;
  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  // A hole (a page lost in the stream) is skipped, as players do; any other error ends the sound.
  while (cvt.buf && filled < room &&
         (got = ov_read(&file, reinterpret_cast<char*>(cvt.buf) + filled,
                        static_cast<int>(std::min<size_t>(room - filled, 1 << 16)), bigEndian, 2, 1,
                        &section)) != 0) {
    if (got == OV_HOLE) continue;
    if (got < 0) break;
    filled += static_cast<size_t>(got);
  }
  ov_clear(&file);
  Mix_Chunk* chunk = nullptr;
  cvt.len = static_cast<int>(filled);
  if (cvt.buf && got >= 0 && filled > 0 && (!cvt.needed || SDL_ConvertAudio(&cvt) == 0)) {
    // The conversion's room beyond the samples goes back.
    const auto length = static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len);
    if (auto* fitted = static_cast<Uint8*>(SDL_realloc(cvt.buf, length))) cvt.buf = fitted;
    chunk = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(length));
  }
  if (!chunk) {
    SDL_free(cvt.buf);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
  return chunk;
}

}  // namespace

SoundDecoder::SoundDecoder(std::function<void()> finished)
    : finished_(std::move(finished)), worker_([this] { work(); }) {}

SoundDecoder::~SoundDecoder() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
  for (Decoded& d : done_) Mix_FreeChunk(d.chunk);
}

Mix_Chunk* SoundDecoder::decode(const std::string& path) {
  // Read through the file utilities, so a sound inside a zip plays too. The stream is closed here,
  // not by the mixer, which leaks it when the data is no sound.
  const auto bytes = files::readAll(path);
  if (bytes && bytes->compare(0, 4, "OggS") == 0) return decodeOgg(*bytes);
  SDL_RWops* file =
      bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
  Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
  if (file) SDL_RWclose(file);
  return chunk;
}

void SoundDecoder::request(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(path);
  }
  wake_.notify_one();
}

std::vector<SoundDecoder::Decoded> SoundDecoder::takeFinished() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(done_, {});
}

void SoundDecoder::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    const std::string path = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    Mix_Chunk* chunk = decode(path);
    lock.lock();
    done_.push_back(Decoded{path, chunk});
    lock.unlock();
    finished_();
    lock.lock();
  }
  lock.unlock();
  // SDL keeps per-thread data (its error message) that only its own threads free at their end.
  SDL_TLSCleanup();
}

}  // namespace engine::sdl
