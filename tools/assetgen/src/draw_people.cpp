// The story's people in pictures whose y grows down (game pictures, buttons, cards).
#include "draw.h"
#include "figure.h"

namespace assetgen {

namespace {

// The match is exact and case-sensitive; other strings, the empty one included, give Mood::Calm,
// so an unknown mood draws a calm face instead of failing.
Mood moodNamed(const std::string& mood) {
  if (mood == "happy") return Mood::Joy;
  if (mood == "angry") return Mood::Anger;
  if (mood == "sad") return Mood::Sorrow;
  return Mood::Calm;
}

}  // namespace

void drawHead(cairo_t* cr, double cx, double cy, double r, const Style& s, const std::string& mood,
              double lw) {
  FlipY flip(cr, cx, cy);
  Face face;
  face.mood = moodNamed(mood);
  drawPersonHead(cr, {0, 0}, r, s, face, lw);
}

void drawFigure(cairo_t* cr, double hx, double hy, double r, double, double h, const Style& s,
                const std::string& mood, double) {
  FlipY flip(cr, hx, hy);
  // h is a y in the picture, so its distance below the head is negated for upward y: hy 50, h 300,
  // r 40 gives -246.
  Figure figure = standingFigure(s, {0, 0}, r, -(h - hy) + r * 0.1);
  Face face;
  face.mood = moodNamed(mood);
  figure.face(face);
  figure.drawWhole(cr);
}

}  // namespace assetgen
