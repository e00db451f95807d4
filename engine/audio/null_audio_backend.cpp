/*
 * Hands out ids counting up from 1 and marks each as known.
 */
#include "engine/audio/null_audio_backend.h"

namespace engine {

int NullAudioBackend::play(const std::string&, bool, float) {
  int id = nextId_++;
  known_.insert(id);
  return id;
}

}  // namespace engine
