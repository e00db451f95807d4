#include "engine/sdl/audio/sound_decoder.h"

#include <SDL.h>

#include <cstring>
#include <utility>
#include <vector>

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
  std::vector<char> pcm;
  char block[16384];
  int section = 0;
  long got = 0;
  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  // A hole (a page lost in the stream) is skipped, as players do; any other error ends the sound.
  while ((got = ov_read(&file, block, sizeof block, bigEndian, 2, 1, &section)) != 0) {
    if (got == OV_HOLE) continue;
    if (got < 0) break;
    pcm.insert(pcm.end(), block, block + got);
  }
  ov_clear(&file);
  int deviceRate = 0, deviceChannels = 0;
  Uint16 deviceFormat = 0;
  if (got < 0 || pcm.empty() || channels <= 0 ||
      !Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels)) {
    return nullptr;
  }
  // Into the device's format, as the mixer's own loader would convert it.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, deviceFormat,
                        static_cast<Uint8>(deviceChannels), deviceRate) < 0) {
    return nullptr;
  }
  cvt.len = static_cast<int>(pcm.size());
  cvt.buf = static_cast<Uint8*>(SDL_malloc(pcm.size() * static_cast<size_t>(cvt.len_mult)));
  if (!cvt.buf) return nullptr;
  std::memcpy(cvt.buf, pcm.data(), pcm.size());
  Mix_Chunk* chunk = nullptr;
  if (!cvt.needed || SDL_ConvertAudio(&cvt) == 0) {
    const int length = cvt.needed ? cvt.len_cvt : cvt.len;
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
