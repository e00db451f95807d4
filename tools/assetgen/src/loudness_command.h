#pragma once

namespace assetgen {

// "nolu-assets loudness FILE... [--from S] [--to S]": the loudness of recordings (WAV or Ogg
// Vorbis), e.g. the desktop program's output captured with SDL's disk audio driver.
int loudnessCommand(int argc, char** argv);

}  // namespace assetgen
