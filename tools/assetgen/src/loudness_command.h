#pragma once

namespace assetgen {

// "nolu-assets loudness FILE... [--from S] [--to S]": the loudness of recordings (WAV or Ogg
// Vorbis), e.g. the desktop program's output captured with SDL's disk audio driver. With --mix
// and one recording made with the narration and all else kept apart (see mix_report.h): how far
// the narration stands above the rest while it speaks.
int loudnessCommand(int argc, char** argv);

}  // namespace assetgen
