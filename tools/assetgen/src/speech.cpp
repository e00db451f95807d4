#include "speech.h"

#include <espeak-ng/speak_lib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>

#include "animals.h"
#include "ogg_writer.h"
#include "synth.h"

namespace assetgen {

namespace {

// The speakers of the tale: the king deep and slow, the queen and the concubine higher (the
// concubine brighter and quicker), the hero a young boy, the grandmother old and warm.
const std::map<std::string, VoiceSettings>& voices() {
  static const std::map<std::string, VoiceSettings> table = {
      {"raja", {"id", "m7", 18, 45, 125, 1.12}},
      {"permaisuri", {"id", "f2", 60, 70, 145}},
      {"selir", {"id", "f4", 76, 90, 165}},
      {"tabib", {"id", "grandpa", 34, 60, 140}},
      {"pengawal", {"id", "m1", 30, 45, 150, 1.05}},
      {"pengawal2", {"id", "m2", 42, 50, 150}},
      {"bayuseta", {"id", "m6", 99, 80, 150, 0.86}},
      {"penjualjeruk", {"id", "m4", 50, 90, 160}},
      {"penontoncungkring", {"id", "m5", 58, 55, 165}},
      {"penontongendut", {"id", "m1", 28, 50, 145, 1.08}},
      {"orangjengkel", {"id", "m3", 26, 75, 160}},
      {"rakyat1", {"id", "m2", 50, 80, 170}},
      {"rakyat2", {"id", "f1", 65, 80, 170}},
      {"rakyat3", {"id", "f3", 78, 80, 170}},
      {"nenek", {"id", "grandma", 40, 60, 125, 1.0, 0.6}},
      {"nolu", {"id", "f5", 90, 90, 165, 0.9}},
      {"host", {"id", "f2", 62, 75, 150}},
      {"jago", {"id", "croak", 75, 99, 150, 0.9}}};
  return table;
}

// The narrator of each language's story folder: a warm voice with a wide, lively pitch range.
const std::map<std::string, VoiceSettings>& narrators() {
  static const std::map<std::string, VoiceSettings> table = {{"id", {"id", "f2", 46, 80, 172}},
                                                             {"en", {"en", "f2", 46, 80, 160}}};
  return table;
}

std::string& speechProgram() {
  static std::string program = "/proc/self/exe";
  return program;
}

// Every line is spoken by a fresh process running the engine (this program's "speak"
// command): espeak-ng carries sound state from one utterance to the next, so lines spoken in one
// process would depend on what was spoken before them. The samples come on the child's standard
// output, the word events it reports on a second pipe, as its descriptor 3.
struct Synthesis {
  std::vector<float> samples;
  std::vector<WordEvent> words;
};

std::string readAll(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  return bytes;
}

Synthesis synthesise(const std::string& ssml, const VoiceSettings& voice) {
  const std::string pitch = std::to_string(voice.pitch), range = std::to_string(voice.range);
  const std::string rate = std::to_string(voice.rate);
  std::string self = speechProgram();
  char* argv[] = {self.data(),
                  const_cast<char*>("speak"),
                  const_cast<char*>(voice.language.c_str()),
                  const_cast<char*>(voice.variant.c_str()),
                  const_cast<char*>(pitch.c_str()),
                  const_cast<char*>(range.c_str()),
                  const_cast<char*>(rate.c_str()),
                  const_cast<char*>(ssml.c_str()),
                  const_cast<char*>("3"),
                  nullptr};
  int out[2], words[2];
  if (pipe(out) != 0) throw std::runtime_error("cannot open a pipe for the speech engine");
  if (pipe(words) != 0) {
    close(out[0]);
    close(out[1]);
    throw std::runtime_error("cannot open a pipe for the speech engine");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The reading ends are closed first: one of them may be descriptor 3 itself.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, words[0]);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, words[1], 3);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(words[1]);
  if (spawned != 0) {
    close(out[0]);
    close(words[0]);
    throw std::runtime_error("cannot start the speech engine");
  }
  // The events are few and written after the samples: they wait in their pipe meanwhile.
  const std::string pcm = readAll(out[0]);
  const std::string events = readAll(words[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || pcm.size() < sizeof(short))
    throw std::runtime_error("the speech engine failed on: " + ssml);
  Synthesis result;
  result.samples.resize(pcm.size() / sizeof(short));
  for (size_t i = 0; i < result.samples.size(); ++i) {
    short sample;
    std::memcpy(&sample, pcm.data() + i * sizeof(short), sizeof sample);
    result.samples[i] = sample / 32768.0f;
  }
  std::istringstream lines(events);
  for (WordEvent e{}; lines >> e.textPosition >> e.sample;) result.words.push_back(e);
  return result;
}

// Leading and trailing silence off, with a short fade at both ends; first: the sample it starts
// at.
std::vector<float> trim(std::vector<float> samples, size_t& first) {
  first = 0;
  size_t last = samples.size();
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

// Played back slower (stretch above 1) or quicker, by cubic interpolation.
std::vector<float> stretched(const std::vector<float>& in, double stretch) {
  if (std::abs(stretch - 1) < 1e-6 || in.size() < 4) return in;
  const size_t count = static_cast<size_t>((in.size() - 3) * stretch);
  std::vector<float> out(count);
  for (size_t i = 0; i < count; ++i) {
    const double x = i / stretch;
    const size_t k = static_cast<size_t>(x);
    const double f = x - k;
    const double p0 = in[k > 0 ? k - 1 : 0], p1 = in[k], p2 = in[k + 1], p3 = in[k + 2];
    out[i] = static_cast<float>(
        p1 +
        0.5 * f * (p2 - p0 + f * (2 * p0 - 5 * p1 + 4 * p2 - p3 + f * (3 * (p1 - p2) + p3 - p0))));
  }
  return out;
}

// The top of the voice softened by a gentle low-pass, blended in by the warmth.
void warm(std::vector<float>& samples, double warmth) {
  if (warmth <= 0) return;
  const double k = 1 - std::exp(-2 * M_PI * 2200 / kSampleRate);
  double low = 0;
  for (float& s : samples) {
    low += k * (s - low);
    s = static_cast<float>(s * (1 - warmth) + low * warmth);
  }
}

const VoiceSettings& voiceOf(const std::string& speaker) {
  const auto found = voices().find(speaker);
  if (found == voices().end()) throw std::runtime_error("no voice for \"" + speaker + "\"");
  return found->second;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// Text after an opening animal call ("kukuruyuk! bayuseta ..."), spoken after the crow.
std::string afterTheCall(const std::string& text) {
  const auto end = text.find_first_of("!.,");
  if (end == std::string::npos) return "";
  const auto rest = text.find_first_not_of(" !.,", end);
  return rest == std::string::npos ? "" : text.substr(rest);
}

Track withRoom(const std::vector<float>& samples, double before, double after, uint32_t seed) {
  Track t(before + samples.size() / static_cast<double>(kSampleRate) + after, false, seed);
  const size_t offset = static_cast<size_t>(before * kSampleRate);
  for (size_t i = 0; i < samples.size(); ++i) t.samples[offset + i] = samples[i];
  return t;
}

// An utterance's finished samples, the engine's word events and how the samples were cut from
// the raw synthesis the events count in.
struct Spoken {
  std::vector<float> samples;
  std::vector<WordEvent> words;
  SoundCut cut;
};

Spoken speakCounted(const Utterance& utterance) {
  Synthesis raw = synthesise(utterance.ssml, utterance.voice);
  size_t first = 0;
  Spoken out;
  out.samples = stretched(trim(std::move(raw.samples), first), utterance.voice.stretch);
  warm(out.samples, utterance.voice.warmth);
  out.words = std::move(raw.words);
  out.cut = {first, utterance.voice.stretch, kSampleRate,
             out.samples.size() / static_cast<double>(kSampleRate)};
  return out;
}

}  // namespace

std::vector<float> speak(const Utterance& utterance) { return speakCounted(utterance).samples; }

std::string storytellerSsml(const std::string& text) {
  // Sentences end at . ! or ? followed by a space or the end; the last word of each is let down.
  std::string out = "<speak>";
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(".!?", start);
    while (end != std::string::npos && end + 1 < text.size() && text[end + 1] != ' ')
      end = text.find_first_of(".!?", end + 1);
    if (end == std::string::npos) end = text.size() - 1;
    std::string sentence = text.substr(start, end + 1 - start);
    std::string marked;
    for (char c : escaped(sentence)) {
      marked += c;
      if (c == ',') marked += "<break time=\"250ms\"/>";
    }
    const bool statement = sentence.back() == '.';
    const auto lastWord = marked.find_last_of(' ');
    if (statement && lastWord != std::string::npos)
      marked = marked.substr(0, lastWord + 1) + "<prosody pitch=\"-12%\" rate=\"90%\">" +
               marked.substr(lastWord + 1) + "</prosody>";
    out += marked;
    start = text.find_first_not_of(' ', end + 1);
    if (start == std::string::npos) break;
    out += "<break time=\"400ms\"/> ";
  }
  return out + "</speak>";
}

std::vector<float> speakAs(const std::string& text, const std::string& speaker,
                           const std::string& manner, const std::string& language) {
  const uint32_t seed = seedOf(speaker + text);
  if (manner == "chirp") {
    // Chicks peep; the speech engine only says the word.
    Track t(1.2, false, seed);
    for (int i = 0; i < 3; ++i) animals::peep(t, i * 0.33 + 0.04 * (i % 2), 0.3);
    return t.samples;
  }
  VoiceSettings voice = voiceOf(speaker);
  voice.language = language;
  if (manner == "whisper") voice.variant = "whisper";
  if (manner == "crow") {
    // The crow itself is a rooster's; what follows it is said in the rooster's voice.
    const std::string words = afterTheCall(text);
    const auto said = words.empty() ? std::vector<float>{} : speak({storytellerSsml(words), voice});
    Track t = withRoom(said, 1.85, 0.05, seed);
    animals::crow(t, 0, 0.3);
    return t.samples;
  }
  const std::string ssml =
      manner == "laugh" ? "<speak><prosody rate=\"120%\">" + escaped(text) + "</prosody></speak>"
                        : "<speak>" + escaped(text) + "</speak>";
  auto samples = speak({ssml, voice});
  if (manner == "laugh" || manner == "cheer") {
    Track t = withRoom(samples, 0, 0.3, seed);
    const double seconds = samples.size() / static_cast<double>(kSampleRate);
    if (manner == "laugh") t.tremolo(7, 0.35);
    if (manner == "cheer") t.noise(0, seconds + 0.3, 0.08, 1500, 0.05, 0.25);
    return t.samples;
  }
  return samples;
}

Narration narrate(const std::string& text, double maxSeconds, const std::string& language) {
  const auto found = narrators().find(language);
  if (found == narrators().end()) throw std::runtime_error("no narrator for \"" + language + "\"");
  VoiceSettings voice = found->second;
  const std::string ssml = storytellerSsml(text);
  // Leave a little room under the limit; speed up in steps until the line fits.
  const double limit = maxSeconds - 0.3;
  for (; voice.rate <= 320; voice.rate += 10) {
    Spoken spoken = speakCounted({ssml, voice});
    if (spoken.samples.size() > limit * kSampleRate) continue;
    Narration out;
    out.words = timeWords(text, ssml, spoken.words, spoken.cut);
    out.samples = std::move(spoken.samples);
    return out;
  }
  throw std::runtime_error("the narration line is too long to speak in time: " + text);
}

}  // namespace assetgen

namespace assetgen {

namespace {

std::vector<short>* collecting = nullptr;
std::string* collectingWords = nullptr;

int collect(short* wav, int count, espeak_EVENT* events) {
  if (wav && collecting) collecting->insert(collecting->end(), wav, wav + count);
  for (; events && events->type != espeakEVENT_LIST_TERMINATED; ++events) {
    // A word of no length is the engine's mark at the end of the text, not a word.
    if (events->type != espeakEVENT_WORD || events->length <= 0 || !collectingWords) continue;
    *collectingWords +=
        std::to_string(events->text_position) + " " + std::to_string(events->sample) + "\n";
  }
  return 0;
}

}  // namespace

void setSpeechProgram(const std::string& path) { speechProgram() = path; }

int speakToStdout(const std::string& language, const std::string& variant, int pitch, int range,
                  int rate, const std::string& ssml, int wordsFd) {
  if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) != kSampleRate) return 1;
  espeak_SetSynthCallback(collect);
  const std::string name = language + "+" + variant;
  if (espeak_SetVoiceByName(name.c_str()) != EE_OK &&
      espeak_SetVoiceByName(language.c_str()) != EE_OK)
    return 1;
  espeak_SetParameter(espeakRATE, rate, 0);
  espeak_SetParameter(espeakPITCH, pitch, 0);
  espeak_SetParameter(espeakRANGE, range, 0);
  std::vector<short> pcm;
  std::string words;
  collecting = &pcm;
  collectingWords = &words;
  espeak_Synth(ssml.c_str(), ssml.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakSSML,
               nullptr, nullptr);
  espeak_Synchronize();
  collecting = nullptr;
  collectingWords = nullptr;
  if (std::fwrite(pcm.data(), sizeof(short), pcm.size(), stdout) != pcm.size()) return 1;
  if (wordsFd < 0) return 0;
  std::fflush(stdout);
  return write(wordsFd, words.data(), words.size()) == static_cast<ssize_t>(words.size()) ? 0 : 1;
}

}  // namespace assetgen
