// The desktop mix lowers everything else by 10 dB while a narration line plays: a known
// background and a known narration mixed through the channel gain, block by block as the mixer
// hands them over, and the levels of the mix read at each one's frequency.
#include "engine/sdl/audio/ducking.h"

#include <SDL_audio.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {

TEST(Ducking, NarrationIsAFileOfALanguagesVoiceFolder) {
  struct Case {
    const char* path;
    bool narration;
  };
  const Case cases[] = {
      {"voice_id/3_1.ogg", true},
      {"voice_en/3_1.ogg", true},
      {"/usr/share/nolu-bayuseta/voice_en/12_4.ogg", true},
      {"build/assets.zip!/voice_id/1_1.ogg", true},
      // The characters' spoken words live in the sounds' own voice folders: not narration.
      {"sfx/voices_id/06Bayuseta.ogg", false},
      {"sfx/voices_en/06Bayuseta.ogg", false},
      {"sfx/theme.ogg", false},
      // Only the folder the file is in counts, not one the pack happens to be kept in.
      {"/home/studio/voice_id/sfx/touch.ogg", false},
      {"myvoice_id/1_1.ogg", false},
      {"voice_/1_1.ogg", false},
      {"voice_ID/1_1.ogg", false},
      {"voice_id.ogg", false},
      {"/voice_id.ogg", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Ducking::isNarration(c.path), c.narration) << c.path;
}

constexpr int kRate = 44100;
constexpr int kBlock = 1024;  // frames the mixer hands to a channel's effects at a time
constexpr double kAmplitude = 0.25;
constexpr double kBackgroundHz = 440;
constexpr double kNarrationHz = 1000;

double tone(double hz, int frame) {
  return kAmplitude * std::sin(2 * std::numbers::pi * hz * frame / kRate);
}

// One block of a stereo tone in the channel's format, through the gain; back as floats.
std::vector<float> throughGain(DuckingGain& gain, SDL_AudioFormat format, double hz, int first) {
  std::vector<float> out(2 * kBlock);
  if (format == AUDIO_F32SYS) {
    for (int i = 0; i < 2 * kBlock; ++i) out[i] = static_cast<float>(tone(hz, first + i / 2));
    gain.process(out.data(), static_cast<int>(out.size() * sizeof(float)));
  } else {
    std::vector<Sint16> s16(2 * kBlock);
    for (int i = 0; i < 2 * kBlock; ++i)
      s16[i] = static_cast<Sint16>(std::lround(tone(hz, first + i / 2) * 32767));
    gain.process(s16.data(), static_cast<int>(s16.size() * sizeof(Sint16)));
    for (int i = 0; i < 2 * kBlock; ++i) out[i] = s16[i] / 32767.0f;
  }
  return out;
}

// The level of one frequency in 100 ms of a signal from `seconds` on, in dB of the tones' own.
double levelDb(const std::vector<float>& signal, double hz, double seconds) {
  const int first = static_cast<int>(seconds * kRate);
  const int count = kRate / 10;  // whole periods of both tones
  std::complex<double> sum;
  for (int n = first; n < first + count; ++n)
    sum += static_cast<double>(signal[n]) * std::polar(1.0, -2 * std::numbers::pi * hz * n / kRate);
  return 20 * std::log10(2 * std::abs(sum) / count / kAmplitude);
}

struct Mix {
  std::vector<float> left;     // background and narration as heard
  std::vector<double> gainAt;  // the background's gain, where its sample is large enough
  std::vector<int> gainFrame;  // ... at these frames
};

// Five seconds of background, with a narration line from 1 s to 3 s, as the main thread tells
// the gain between the mixer's blocks.
Mix mixNarrationOverBackground(SDL_AudioFormat format) {
  Ducking::setNarrating(false);
  DuckingGain background(false, kRate, format, 2, -1);
  Mix mix;
  for (int first = 0; first < 5 * kRate; first += kBlock) {
    const bool narrating = first >= kRate && first < 3 * kRate;
    Ducking::setNarrating(narrating);
    const std::vector<float> bg = throughGain(background, format, kBackgroundHz, first);
    for (int i = 0; i < kBlock; ++i) {
      const double in = tone(kBackgroundHz, first + i);
      // Narration itself gets no gain in the mix.
      mix.left.push_back(bg[2 * i] +
                         (narrating ? static_cast<float>(tone(kNarrationHz, first + i)) : 0));
      if (std::abs(in) > 0.8 * kAmplitude) {
        mix.gainAt.push_back(bg[2 * i] / in);
        mix.gainFrame.push_back(first + i);
      }
    }
  }
  Ducking::setNarrating(false);
  return mix;
}

TEST(Ducking, TheBackgroundIsTenDbLowerWhileNarrationPlaysAndComesBackWithoutAClick) {
  for (SDL_AudioFormat format : {AUDIO_F32SYS, AUDIO_S16SYS}) {
    SCOPED_TRACE(format == AUDIO_F32SYS ? "float samples" : "16-bit samples");
    const Mix mix = mixNarrationOverBackground(format);
    EXPECT_NEAR(levelDb(mix.left, kBackgroundHz, 0.5), 0, 0.1) << "before the narration";
    for (double at : {1.2, 2.0, 2.8}) {
      EXPECT_NEAR(levelDb(mix.left, kBackgroundHz, at), -10, 0.3)
          << "under the narration at " << at;
      EXPECT_NEAR(levelDb(mix.left, kNarrationHz, at), 0, 0.1) << "the narration itself at " << at;
    }
    EXPECT_NEAR(levelDb(mix.left, kBackgroundHz, 4.8), 0, 0.2) << "restored after the narration";
    // Eased, never switched: a step of the gain from one sample to the next would click.
    double steepest = 0;
    for (size_t i = 1; i < mix.gainAt.size(); ++i) {
      const double step =
          std::abs(mix.gainAt[i] - mix.gainAt[i - 1]) / (mix.gainFrame[i] - mix.gainFrame[i - 1]);
      steepest = std::max(steepest, step);
    }
    EXPECT_LT(steepest, 0.002) << "the largest change of the gain in one sample";
    EXPECT_GT(steepest, 0.0002) << "the gain did move";
  }
}

TEST(Ducking, KeptApartForMeasuringNarrationIsLeftAndEverythingElseRight) {
  Ducking::setNarrating(true);
  DuckingGain narration(true, kRate, AUDIO_F32SYS, 2, 1);
  DuckingGain other(false, kRate, AUDIO_F32SYS, 2, 0);
  const std::vector<float> voice = throughGain(narration, AUDIO_F32SYS, kNarrationHz, 0);
  const std::vector<float> rest = throughGain(other, AUDIO_F32SYS, kBackgroundHz, 0);
  Ducking::setNarrating(false);
  double voiceRight = 0, restLeft = 0;
  for (int i = 0; i < kBlock; ++i) {
    voiceRight = std::max(voiceRight, std::abs(static_cast<double>(voice[2 * i + 1])));
    restLeft = std::max(restLeft, std::abs(static_cast<double>(rest[2 * i])));
    EXPECT_FLOAT_EQ(voice[2 * i], static_cast<float>(tone(kNarrationHz, i))) << "at full level";
  }
  EXPECT_EQ(voiceRight, 0);
  EXPECT_EQ(restLeft, 0);
}

}  // namespace
}  // namespace engine::sdl
