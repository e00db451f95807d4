#pragma once

#include "synth.h"

namespace assetgen::animals {

// A voiced call: a buzzing source gliding from one pitch through a peak to another, shaped by
// the resonances of a throat and beak, with a rough flutter and a vibrato.
struct Call {
  double at;
  double length;
  double from, peak, to;  // pitch in hertz at the start, the peak and the end
  double peakAt;          // where the peak falls, 0..1 of the length
  double volume;
  double formants[3];
  double rough = 0;    // 0..1: flutter of the amplitude (an "r", a rasp)
  double vibrato = 0;  // depth, as a fraction of the pitch, at about 6 Hz
};
void call(Track& t, const Call& c);

// A rooster's crow, "ku-ku-ru-yuuuk": 1.7 s.
void crow(Track& t, double at, double volume);
// A hen: three short clucks and a rising "bogaak": 0.9 s.
void cluck(Track& t, double at, double volume);
// A chick's pair of falling peeps: 0.25 s.
void peep(Track& t, double at, double volume);
// An eagle's cry, a high scream with a shake in it, and a shorter second one: 1.2 s.
void eagleCry(Track& t, double at, double volume);
// A beaten rooster's weak, strangled squawk: 1.1 s.
void squawk(Track& t, double at, double volume);

}  // namespace assetgen::animals
