/*
 * Reads recordings into interleaved float samples and prints how loud they are. The command sorts
 * its arguments into options and file names, then either hands a single recording to the mix
 * report or takes each file in turn. Both ways load through readSound, which picks the Ogg or WAV
 * reader, so the measuring code sees one sample format. A file's chosen stretch is measured twice,
 * as gated LUFS and as plain RMS.
 */
#include "loudness_command.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "loudness.h"
#include "mix_report.h"
#include "ogg_reader.h"

namespace assetgen {

namespace {

std::optional<Pcm> readWav(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) return std::nullopt;
  SDL_AudioCVT cvt;
  // Channels and rate are the same on both sides, so only the sample format changes; cvt.needed
  // stays 0 when the file already holds native floats.
  SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                    spec.freq);
  // SDL converts in place, so the buffer needs room for the data at its largest, len_mult times
  // the input: 1000 bytes of 16-bit samples end as 2000 bytes of floats.
  std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
  // len_cvt is filled in by SDL_ConvertAudio, so without a conversion the loaded length is the one
  // to use.
  const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  Pcm pcm;
  pcm.channels = spec.channels;
  pcm.rate = spec.freq;
  pcm.samples.resize(bytes / sizeof(float));
  std::memcpy(pcm.samples.data(), buffer.data(), pcm.samples.size() * sizeof(float));
  return pcm;
}

// Ten times the log of the mean square, with no gating or weighting: samples all at 1.0 give 0
// dBFS, all at 0.5 about -6. No samples give negative infinity, as all zeros do.
double rmsDbfs(const float* samples, size_t count) {
  double sum = 0;
  for (size_t i = 0; i < count; ++i) sum += samples[i] * samples[i];
  return count ? 10 * std::log10(sum / count) : -INFINITY;
}

// The name alone decides, by an exact lower-case ending; everything else goes to the WAV reader.
std::optional<Pcm> readSound(const std::string& file) {
  const bool ogg = file.size() > 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
  return ogg ? readOgg(file) : readWav(file);
}

// A file that cannot be read ends in the same message as one that measureMix turns down, because
// both leave the report empty.
int mixCommand(const std::string& file) {
  const auto pcm = readSound(file);
  const auto report = pcm ? measureMix(*pcm) : std::nullopt;
  if (!report) {
    std::printf("%s: not a two-channel recording with the narration on its left\n", file.c_str());
    return 1;
  }
  const auto& r = *report;
  std::printf("narration while it speaks (%.1f s from %.1f s): %6.1f LUFS %6.1f dBFS RMS\n",
              r.speakingSeconds, r.firstWords, r.narrationLufs, r.narrationRmsDbfs);
  std::printf("everything else meanwhile: %6.1f LUFS %6.1f dBFS RMS\n", r.othersLufs,
              r.othersRmsDbfs);
  std::printf("the two together, as heard: %6.1f LUFS\n", r.mixLufs);
  std::printf("narration above the rest: %6.1f LU\n", r.narrationLufs - r.othersLufs);
  return 0;
}

}  // namespace

int loudnessCommand(int argc, char** argv) {
  // The default end lies far beyond a recording's length and is cut back to its last frame below.
  double from = 0, to = 1e9;
  bool mix = false;
  std::vector<std::string> files;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--from") == 0 && i + 1 < argc)
      from = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--to") == 0 && i + 1 < argc)
      to = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--mix") == 0)
      mix = true;
    else
      files.emplace_back(argv[i]);
  }
  if (files.empty() || (mix && files.size() != 1)) {
    std::fprintf(stderr,
                 "usage: nolu-assets loudness FILE... [--from SECONDS] [--to SECONDS]\n"
                 "       nolu-assets loudness --mix RECORDING.wav\n");
    return 2;
  }
  if (mix) return mixCommand(files[0]);
  int status = 0;
  for (const auto& file : files) {
    const auto pcm = readSound(file);
    if (!pcm) {
      std::printf("%s: cannot be read\n", file.c_str());
      status = 1;
      continue;
    }
    // At 48000 Hz, --from 2 --to 5 selects frames 96000 up to 240000, which is 3.0 s. Both ends
    // are held to the file's length, and an end at or before the start leaves zero frames, printed
    // as negative infinity.
    const size_t first = std::min(pcm->frames(), static_cast<size_t>(from * pcm->rate));
    const size_t last = std::min(pcm->frames(), static_cast<size_t>(to * pcm->rate));
    const size_t frames = last > first ? last - first : 0;
    // Samples are interleaved, so a frame index becomes a sample index only after multiplying by
    // the channel count.
    const float* start = pcm->samples.data() + first * static_cast<size_t>(pcm->channels);
    std::printf("%7.1f LUFS %7.1f dBFS RMS  %6.1f s  %s\n",
                loudnessLufs(start, frames, pcm->channels, pcm->rate),
                rmsDbfs(start, frames * static_cast<size_t>(pcm->channels)),
                static_cast<double>(frames) / pcm->rate, file.c_str());
  }
  return status;
}

}  // namespace assetgen
