#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ogg_writer.h"

namespace assetgen {

// A small mixing buffer with the building blocks of the effects and tunes. Loops wrap what runs
// past the end back to the start, so that a looping sound has no seam.
class Track {
 public:
  Track(double seconds, bool loop, uint32_t seed);

  void tone(double at, double length, double freq, double volume, double attack = 0.005,
            double release = 0.1, int kind = 0, double freqEnd = 0);
  void noise(double at, double length, double volume, double cutoff, double attack = 0.002,
             double release = 0.05, bool highPass = false);
  void chirp(double at, double length, double f0, double f1, double volume);
  // A soft bell: a tone and its fifth and octave, dying away.
  void bell(double at, double freq, double volume, double length = 0.8);
  // Amplitude wobble over the whole track (periodic, so loops stay seamless).
  void tremolo(double rate, double depth);
  void fadeOut(double seconds);
  void normalise(double peak);
  double random();
  // Adds to one sample; a loop wraps the index round.
  void add(long index, double value);
  // The slot of a sample index, wrapped round a loop; -1 outside a sound that does not loop.
  long slot(long index) const;
  bool loops() const { return loop_; }

  std::vector<float> samples;

 private:
  bool loop_;
  uint32_t state_;
};

std::vector<float> synthEffect(const std::string& recipe);
// A seed for a sound's random numbers, from its name.
uint32_t seedOf(const std::string& text);

}  // namespace assetgen
