#pragma once

#include <optional>

#include "ogg_reader.h"

namespace assetgen {

// How far the narration stands above everything else in a recording of the desktop program made
// with its sounds kept apart (NOLU_AUDIO_SEPARATE=1: the narration on the left channel, all else
// on the right). Measured over the moments when the narration speaks (400 ms windows with the
// narration sounding all through), from its first words to the end of the recording.
struct MixReport {
  double narrationLufs;  // the narration while it speaks
  double othersLufs;     // everything else over the same moments
  double mixLufs;        // the two together, as heard, over the same moments
  double narrationRmsDbfs;
  double othersRmsDbfs;
  double speakingSeconds;
  double firstWords;  // when the narration first speaks, in seconds from the start
};

// Nothing when the recording is not two channels or has no narration.
std::optional<MixReport> measureMix(const Pcm& separated);

}  // namespace assetgen
