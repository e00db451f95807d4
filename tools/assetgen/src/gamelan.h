#pragma once

#include "synth.h"

namespace assetgen::gamelan {

// A bronze bar (saron, slenthem, gender): inharmonic partials of a free bar, a soft mallet click,
// and a twin tuned a few hertz apart whose beating gives the shimmer of paired instruments.
void bar(Track& t, double at, double freq, double volume, double ring);
// A kettle gong of the bonang or kenong: nearly harmonic partials and a short, bright knock.
void kettle(Track& t, double at, double freq, double volume, double ring);
// A hanging gong (gong ageng, kempul): a slow bloom, a beating hum and a long decay.
void gong(Track& t, double at, double freq, double volume, double ring);

// The hand drum's strokes: a deep open "dhung", a high open "tung", a slapped "tak" and a muted
// "ket".
enum class Stroke { Dhung, Tung, Tak, Ket };
void drum(Track& t, double at, Stroke stroke, double volume);

// A bamboo flute note: a soft breathy tone that swells in, with vibrato once it has settled and
// a slide up from below when `grace` is set.
void flute(Track& t, double at, double length, double freq, double volume, bool grace);

}  // namespace assetgen::gamelan
