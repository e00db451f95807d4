#include "speech.h"

#include <espeak-ng/speak_lib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "ogg_writer.h"
#include "synth.h"

namespace assetgen {

namespace {

struct Voice {
  const char* variant;
  int pitch;
  int range;
  int rate;
};

const std::map<std::string, Voice>& voices() {
  static const std::map<std::string, Voice> table = {{"raja", {"m3", 22, 60, 150}},
                                                     {"permaisuri", {"f2", 58, 60, 150}},
                                                     {"selir", {"f4", 74, 80, 160}},
                                                     {"tabib", {"m7", 30, 50, 140}},
                                                     {"pengawal", {"m1", 35, 50, 155}},
                                                     {"pengawal2", {"m2", 42, 50, 155}},
                                                     {"bayuseta", {"m6", 88, 70, 160}},
                                                     {"penjualjeruk", {"m4", 48, 70, 160}},
                                                     {"penontoncungkring", {"m5", 55, 50, 160}},
                                                     {"penontongendut", {"m1", 30, 50, 150}},
                                                     {"orangjengkel", {"m3", 28, 70, 160}},
                                                     {"rakyat1", {"m2", 50, 80, 170}},
                                                     {"rakyat2", {"f1", 65, 80, 170}},
                                                     {"rakyat3", {"f3", 78, 80, 170}},
                                                     {"nenek", {"f1", 48, 55, 130}},
                                                     {"nolu", {"f5", 95, 90, 170}},
                                                     {"host", {"f2", 62, 70, 150}},
                                                     {"jago", {"m1", 99, 99, 140}},
                                                     {"anakayam", {"f5", 99, 99, 190}},
                                                     {"narrator", {"f3", 50, 55, 155}}};
  return table;
}

std::string& speechProgram() {
  static std::string program = "/proc/self/exe";
  return program;
}

// Every line is spoken by a fresh process running the engine (this program's "speak"
// command): espeak-ng carries sound state from one utterance to the next, so lines spoken in one
// process would depend on what was spoken before them.
std::vector<float> synthesise(const std::string& text, const Voice& voice, bool whisper, int rate) {
  const std::string variant = whisper ? "whisper" : voice.variant;
  const std::string pitch = std::to_string(voice.pitch), range = std::to_string(voice.range);
  const std::string speed = std::to_string(rate);
  std::string self = speechProgram();
  char* argv[] = {self.data(),
                  const_cast<char*>("speak"),
                  const_cast<char*>(variant.c_str()),
                  const_cast<char*>(pitch.c_str()),
                  const_cast<char*>(range.c_str()),
                  const_cast<char*>(speed.c_str()),
                  const_cast<char*>(text.c_str()),
                  nullptr};
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("cannot open a pipe for the speech engine");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    throw std::runtime_error("cannot start the speech engine");
  }
  std::vector<short> pcm;
  short buffer[4096];
  for (;;) {
    const ssize_t got = read(out[0], buffer, sizeof buffer);
    if (got <= 0) break;
    pcm.insert(pcm.end(), buffer, buffer + got / static_cast<ssize_t>(sizeof(short)));
  }
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || pcm.empty())
    throw std::runtime_error("the speech engine failed on: " + text);
  std::vector<float> samples(pcm.size());
  for (size_t i = 0; i < pcm.size(); ++i) samples[i] = pcm[i] / 32768.0f;
  return samples;
}

std::vector<short>* collecting = nullptr;

int collect(short* wav, int count, espeak_EVENT*) {
  if (wav && collecting) collecting->insert(collecting->end(), wav, wav + count);
  return 0;
}

// Leading and trailing silence off, with a short fade at both ends.
std::vector<float> trim(std::vector<float> samples) {
  size_t first = 0, last = samples.size();
  while (first < last && std::abs(samples[first]) < 0.004f) ++first;
  while (last > first && std::abs(samples[last - 1]) < 0.004f) --last;
  std::vector<float> out(samples.begin() + static_cast<long>(first),
                         samples.begin() + static_cast<long>(last));
  const size_t fade = std::min<size_t>(out.size() / 2, 220);
  for (size_t i = 0; i < fade; ++i) {
    out[i] *= static_cast<float>(i) / fade;
    out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
  }
  return out;
}

const Voice& voiceOf(const std::string& speaker) {
  const auto found = voices().find(speaker);
  if (found == voices().end()) throw std::runtime_error("no voice for \"" + speaker + "\"");
  return found->second;
}

}  // namespace

std::vector<float> speakAs(const std::string& text, const std::string& speaker,
                           const std::string& manner) {
  const Voice& voice = voiceOf(speaker);
  auto samples = trim(synthesise(text, voice, manner == "whisper", voice.rate));
  const double seconds = samples.size() / static_cast<double>(kSampleRate);
  if (manner == "laugh" || manner == "crow" || manner == "cheer" || manner == "chirp") {
    Track t(seconds + 0.3, false, static_cast<uint32_t>(text.size() * 7919u + 1u));
    for (size_t i = 0; i < samples.size(); ++i) t.samples[i] = samples[i];
    if (manner == "laugh") t.tremolo(7, 0.35);
    if (manner == "crow") t.tone(0, std::min(1.2, seconds), 700, 0.15, 0.05, 0.4, 1, 1100);
    if (manner == "cheer") t.noise(0, seconds + 0.3, 0.08, 1500, 0.05, 0.25);
    if (manner == "chirp")
      for (int i = 0; i < 3; ++i) t.chirp(i * 0.25, 0.12, 3000, 4200, 0.2);
    t.normalise(0.85);
    return t.samples;
  }
  return samples;
}

std::vector<float> narrate(const std::string& text, double maxSeconds) {
  const Voice& voice = voiceOf("narrator");
  // Leave a little room under the limit; speed up in steps until the line fits.
  const double limit = maxSeconds - 0.3;
  for (int rate = voice.rate; rate <= 320; rate += 10) {
    auto samples = trim(synthesise(text, voice, false, rate));
    if (samples.size() <= limit * kSampleRate) return samples;
  }
  throw std::runtime_error("the narration line is too long to speak in time: " + text);
}

}  // namespace assetgen

namespace assetgen {

void setSpeechProgram(const std::string& path) { speechProgram() = path; }

int speakToStdout(const std::string& variant, int pitch, int range, int rate,
                  const std::string& text) {
  if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) != kSampleRate) return 1;
  espeak_SetSynthCallback(collect);
  const std::string name = "id+" + variant;
  if (espeak_SetVoiceByName(name.c_str()) != EE_OK && espeak_SetVoiceByName("id") != EE_OK)
    return 1;
  espeak_SetParameter(espeakRATE, rate, 0);
  espeak_SetParameter(espeakPITCH, pitch, 0);
  espeak_SetParameter(espeakRANGE, range, 0);
  std::vector<short> pcm;
  collecting = &pcm;
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
               nullptr);
  espeak_Synchronize();
  collecting = nullptr;
  return std::fwrite(pcm.data(), sizeof(short), pcm.size(), stdout) == pcm.size() ? 0 : 1;
}

}  // namespace assetgen
