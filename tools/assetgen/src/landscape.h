#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "paint.h"

namespace assetgen {

// The pieces the story's backdrops are built from, drawn in a page's design space (1024 x 768,
// y up). Each piece takes a depth: far pieces are pale, hazed towards the sky and unoutlined,
// middle pieces carry a soft outline in a darker shade of their own colour, near pieces the ink.
enum class Depth { Far, Middle, Near };

// How a piece is lit and hazed at its depth.
struct Layer {
  Depth depth = Depth::Middle;
  Rgb haze = Rgb::hex(0xdff1f8);  // the sky's colour near the horizon
  double scale = 1;               // size of the piece against its design

  Rgb tint(const Rgb& colour) const;
  double ink() const;  // outline width; 0 for far pieces
  // Fills the current path the way this layer fills: lit and outlined as its depth wants.
  void fill(cairo_t* cr, const Rgb& colour) const;
};

// A small deterministic random source, so a backdrop is the same on every run.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed) {}
  double next();  // 0..1
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  uint32_t state_;
};

// Sets the source to a linear gradient from colour a at (x0, y0) to colour b at (x1, y1).
void linear(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& a, const Rgb& b);
// Sky from top colour to horizon colour over the whole page.
void skyGradient(cairo_t* cr, const Rgb& top, const Rgb& horizon);
void sunDisc(cairo_t* cr, Pt c, double r, const Rgb& colour);
void moonDisc(cairo_t* cr, Pt c, double r);
void softCloud(cairo_t* cr, Pt c, double size, const Rgb& colour, double alpha = 0.95);
void stars(cairo_t* cr, double above, int count, uint32_t seed);
// A mountain or volcano silhouette rising from baseY to its peak.
void mountain(cairo_t* cr, Pt peak, double baseY, double halfWidth, const Layer& layer,
              const Rgb& colour);
// Rolling ground from a wavy crest at crestY down to the bottom of the page.
void groundBand(cairo_t* cr, double crestY, double wave, uint32_t seed, const Rgb& top,
                const Rgb& bottom, const Layer& layer);
// Terraced rice fields with a bright water line on each step, between y0 (lower) and y1.
void riceTerraces(cairo_t* cr, double x0, double x1, double y0, double y1, int steps,
                  const Layer& layer);

// Trees and plants, standing on base (the foot of the trunk) at x.
void broadleafTree(cairo_t* cr, double x, double base, double height, const Rgb& leaf,
                   const Layer& layer, uint32_t seed);
void coconutPalm(cairo_t* cr, double x, double base, double height, double lean,
                 const Layer& layer);
void bananaPlant(cairo_t* cr, double x, double base, double height, const Layer& layer);
void bambooClump(cairo_t* cr, double x, double base, double height, const Layer& layer);
void frangipani(cairo_t* cr, double x, double base, double height, const Layer& layer);
void fernTuft(cairo_t* cr, double x, double base, double size, const Layer& layer);
void flowerBush(cairo_t* cr, Pt c, double size, const Rgb& bloom, const Layer& layer,
                uint32_t seed);
void grassBlades(cairo_t* cr, double x0, double x1, double base, double height, const Rgb& colour,
                 uint32_t seed);
void rock(cairo_t* cr, Pt c, double w, double h, const Rgb& colour, const Layer& layer);

// Buildings. The joglo roof: a steep upper pyramid over a wide lower skirt, its ridge at top.
void joglo(cairo_t* cr, double x, double eaveY, double halfWidth, double height, const Rgb& roof,
           const Layer& layer);
// A palace hall (pendopo): a platform, pillars and a joglo roof, centred at x on base.
void pendopo(cairo_t* cr, double x, double base, double halfWidth, double height,
             const Layer& layer);
// A village house of woven bamboo on a low stilted floor under a thatched roof.
void villageHouse(cairo_t* cr, double x, double base, double halfWidth, double height,
                  const Layer& layer);
void bambooFence(cairo_t* cr, double x0, double x1, double base, double height, const Layer& layer);
// A festival banner pole (umbul-umbul) bending at its top.
void banner(cairo_t* cr, double x, double base, double height, const Rgb& colour,
            const Layer& layer);
void paving(cairo_t* cr, const std::vector<Pt>& outline, const Rgb& stone, const Layer& layer);

// Interiors: a wall of carved teak panels (gebyok) from floorY up, a wooden floor below.
void teakWall(cairo_t* cr, double floorY, const Rgb& wood, double panelWidth);
void woodFloor(cairo_t* cr, double floorY, const Rgb& wood, double vanishX);
void tiledFloor(cairo_t* cr, double floorY, const Rgb& tile, double vanishX);
void carvedPillar(cairo_t* cr, double x, double floorY, double topY, double half, const Rgb& wood);
void archWindow(cairo_t* cr, double x, double y, double w, double h, const Rgb& view,
                const Rgb& frame);
void batikHanging(cairo_t* cr, double x, double top, double w, double h, const Rgb& cloth,
                  const Rgb& pattern);
void oilLamp(cairo_t* cr, Pt c, double size, bool glowing);

// A soft pool of light or shade over the page (alpha 0..1).
void lightPool(cairo_t* cr, Pt c, double rx, double ry, const Rgb& colour, double alpha);
// The page darkened and tinted for its hour.
void tintPage(cairo_t* cr, const Rgb& colour, double alpha);

}  // namespace assetgen
