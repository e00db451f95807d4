#pragma once

#include <string>

#include "ogg_reader.h"

namespace assetgen {

// How far the narration stands above everything else in a recorded mix. The recordings are
// the same run of the program three times: the full mix, the narration alone and everything but
// the narration. The two parts are first lined up with the full mix (their starts differ by the
// program's start-up), then measured over the moments when the narration is speaking.
struct MixReport {
  double narrationLufs;  // the narration while it speaks
  double othersLufs;     // everything else over the same moments
  double narrationRmsDbfs;
  double othersRmsDbfs;
  double speakingSeconds;
  double narrationShift;  // seconds each part was moved to line up with the full mix
  double othersShift;
};

MixReport measureMix(const Pcm& full, const Pcm& narration, const Pcm& others, double from,
                     double to);

}  // namespace assetgen
