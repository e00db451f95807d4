// Bodies: torso garments, kain and sarong with their batik, arms with hands, legs and feet.
#include "figure.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Paints a character's body with cairo, in a space whose y grows upwards. A Figure gathers body
// measures, limbs, feet, pose and face settings through chained setters, and the draw calls read
// whatever is stored at that moment. drawBody paints from back to front, so later layers hide the
// raw ends of earlier ones. A limb's piece number decides whether drawBody paints it or leaves it
// to drawPiece or drawLegs. Garments go through cloth or clothTube, which lay batik over a lit
// colour, while skin and plain sleeves go through taper.
const Rgb kGold = Rgb::hex(0xf2c14e);

double rad(double degrees) { return degrees * M_PI / 180; }
// Degrees in -180..180, anticlockwise where y points up. A zero vector gives 0, so a direction
// without length points right.
double angleOf(Pt v) { return std::atan2(v.y, v.x) * 180 / M_PI; }

// Fills the clip with a batik motif in the pattern colour, spaced by unit.
void batik(cairo_t* cr, const Style& s, double x0, double y0, double x1, double y1, double unit) {
  // The motif may spill past the given box, so the caller has to confine it by a clip or a mask.
  // The unit must be above zero, because the loops advance by multiples of it. A batik name not
  // handled below draws nothing and leaves the cloth plain.
  const Rgb ink = s.pattern;
  const double lw = std::max(1.0, unit * 0.09);
  if (s.batik == "parang") {
    // Diagonal rows of slanted blades with a dot between them.
    for (double d = x0 - (y1 - y0); d < x1; d += unit * 1.1) {
      // Each row climbs to the right from the bottom edge. Rows start a full height left of the
      // box, because such a row reaches x0 just at the top: for a box 40 high at x0 = 0, the first
      // row starts at x = -40.
      for (double t = 0; t < (y1 - y0) + unit; t += unit * 0.7) {
        const double x = d + t, y = y1 - t;
        cairo_move_to(cr, x - unit * 0.25, y + unit * 0.05);
        cairo_curve_to(cr, x - unit * 0.05, y + unit * 0.35, x + unit * 0.25, y + unit * 0.1,
                       x + unit * 0.3, y - unit * 0.2);
        cairo_curve_to(cr, x + unit * 0.05, y - unit * 0.05, x - unit * 0.1, y - unit * 0.15,
                       x - unit * 0.25, y + unit * 0.05);
        flat(cr, ink, 0.75);
        ellipse(cr, x + unit * 0.45, y + unit * 0.35, unit * 0.07, unit * 0.07);
        flat(cr, ink, 0.75);
      }
    }
  } else if (s.batik == "kawung") {
    // Four ovals round a dot, on a grid.
    for (double y = y0; y < y1 + unit; y += unit)
      for (double x = x0 + (std::fmod(std::floor((y - y0) / unit), 2.0)) * unit * 0.5;
           x < x1 + unit; x += unit) {
        // The ovals sit on the diagonals, at 45, 135, 225 and 315 degrees, each with its long axis
        // pointing at the centre. Odd rows of the grid are shifted by half a unit. The loops run
        // one unit past the far edges so that motifs cut by the edge still appear.
        for (int k = 0; k < 4; ++k) {
          const double t = rad(45 + k * 90);
          cairo_save(cr);
          cairo_translate(cr, x + std::cos(t) * unit * 0.22, y + std::sin(t) * unit * 0.22);
          cairo_rotate(cr, t);
          ellipse(cr, 0, 0, unit * 0.2, unit * 0.11);
          // Cairo keeps path points already transformed, so the oval stays turned after the
          // restore and is filled in the outer frame.
          cairo_restore(cr);
          flat(cr, ink, 0.7);
        }
        ellipse(cr, x, y, unit * 0.05, unit * 0.05);
        flat(cr, ink, 0.9);
      }
  } else if (s.batik == "truntum") {
    // Little star flowers of dots.
    for (double y = y0; y < y1 + unit; y += unit * 0.8)
      for (double x = x0 + std::fmod(std::floor((y - y0) / (unit * 0.8)), 2.0) * unit * 0.45;
           x < x1 + unit; x += unit * 0.9) {
        // Six dots, 60 degrees apart, are gathered into one path and filled together. Rows are 0.8
        // unit apart and odd ones shift by 0.45 unit, half the 0.9 column spacing.
        for (int k = 0; k < 6; ++k) {
          const double t = rad(k * 60);
          ellipse(cr, x + std::cos(t) * unit * 0.16, y + std::sin(t) * unit * 0.16, unit * 0.06,
                  unit * 0.06);
        }
        flat(cr, ink, 0.8);
      }
  } else if (s.batik == "lereng") {
    // The lines slant by the full height of the box, so they start that far left of it to fill the
    // upper left corner as well. They share one path and a single stroke.
    for (double d = x0 - (y1 - y0); d < x1; d += unit * 0.6) {
      cairo_move_to(cr, d, y0);
      cairo_line_to(cr, d + (y1 - y0), y1);
    }
    line(cr, ink, lw * 1.6, 0.6);
  } else if (s.batik == "check") {
    for (double x = x0; x < x1; x += unit * 0.8) {
      cairo_rectangle(cr, x, y0, unit * 0.3, y1 - y0);
      flat(cr, ink, 0.35);
    }
    for (double y = y0; y < y1; y += unit * 0.8) {
      cairo_rectangle(cr, x0, y, x1 - x0, unit * 0.3);
      flat(cr, ink, 0.35);
    }
  }
}

// Fills the current path with the colour and its batik, lit, and outlines it.
void cloth(cairo_t* cr, const Style& s, const Rgb& colour, double unit, double lw) {
  double x0, y0, x1, y1;
  // Measured before anything is painted, because painting uses up the path. These bounds tell
  // batik how far to spread.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  // The shape is needed three times: for the fill, the clip and the outline. cairo_clip and
  // cairo_stroke clear the current path, so each later use appends this copy, which must be
  // destroyed at the end.
  cairo_path_t* path = cairo_copy_path(cr);
  shade(cr, colour, 0);
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  batik(cr, s, x0, y0, x1, y1, unit);
  // Drops the clip before the outline is stroked. With the clip still set, the outer half of the
  // line would be cut away.
  cairo_restore(cr);
  cairo_append_path(cr, path);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

// A tube whose fill carries the batik (for kain over seated legs).
void clothTube(cairo_t* cr, const std::vector<Pt>& pts, double width, const Style& s,
               const Rgb& colour, double unit, double lw) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  // The path needs at least one point.
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_path_t* path = cairo_copy_path(cr);
  setColour(cr, kInk);
  // The ink is a wider stroke laid beneath. The cloth stroke then covers all but a rim of lw on
  // either side: a width of 20 with lw 2 gives an ink stroke of 24.
  cairo_set_line_width(cr, width + 2 * lw);
  cairo_stroke(cr);
  double x0, y0, x1, y1;
  cairo_append_path(cr, path);
  cairo_set_line_width(cr, width);
  // The extents cover the round caps and the full width, so they depend on the cap and width set
  // above. Measuring does not clear the path, hence the new_path that follows.
  cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  // Colour and batik are painted into a group, which then becomes the source of the final stroke.
  // The stroke acts as the mask, so batik needs no clip here. The group also saves the graphics
  // state, so the line width set above still holds after the motif has changed it.
  cairo_push_group(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  shade(cr, colour, 0);
  batik(cr, s, x0, y0, x1, y1, unit);
  cairo_pop_group_to_source(cr);
  cairo_append_path(cr, path);
  cairo_stroke(cr);
  cairo_path_destroy(path);
  cairo_restore(cr);
}

// Where along a polyline a fraction t (0..1 of its length) lies, and the path up to there.
std::vector<Pt> prefix(const std::vector<Pt>& pts, double t) {
  double total = 0;
  for (size_t i = 1; i < pts.size(); ++i) total += length(pts[i] - pts[i - 1]);
  // The input must hold at least one point. Given two or more, the result has at least two as
  // well, which drawLimb relies on to find the direction at the sleeve's end.
  std::vector<Pt> out{pts[0]};
  double want = total * t;
  for (size_t i = 1; i < pts.size(); ++i) {
    const double seg = length(pts[i] - pts[i - 1]);
    // Points (0,0), (10,0), (10,10) with t = 0.85 give want = 17. The first stretch uses up 10,
    // and the remaining 7 end the path at (10,7). The test on seg avoids dividing zero by zero
    // where two points coincide.
    if (want <= seg) {
      out.push_back(lerp(pts[i - 1], pts[i], seg > 0 ? want / seg : 0));
      return out;
    }
    out.push_back(pts[i]);
    want -= seg;
  }
  // Reached when rounding leaves a little of want over after the last stretch; the whole path is
  // then returned.
  return out;
}

}  // namespace

void drawHandAt(cairo_t* cr, Pt p, double angle, double size, Hand hand, const Style& s,
                double lw) {
  if (hand == Hand::Hidden) return;
  cairo_save(cr);
  cairo_translate(cr, p.x, p.y);
  cairo_rotate(cr, rad(angle));
  // In here the hand points along +x from the wrist at the origin.
  const double L = size, W = size * 0.5;
  const Rgb skin = s.skin;
  // Builds a finger from a root at (x, y), turned by the given degrees. The rectangle starts
  // slightly behind the root, so the rounded end is centred on it.
  auto finger = [&](double x, double y, double len, double turn) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rad(turn));
    roundedRect(cr, -W * 0.16, -W * 0.16, len, W * 0.32, W * 0.16);
    cairo_restore(cr);
    shade(cr, skin, lw * 0.7);
  };
  switch (hand) {
    case Hand::Fist:
    case Hand::Hold:
      ellipse(cr, L * 0.42, 0, L * 0.38, W * 0.78);
      shade(cr, skin, lw);
      // Three short creases part the fingers, at 0.42, 0.10 and -0.22 of W, drawn as one stroke.
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, L * 0.62, W * (0.42 - i * 0.32));
        cairo_line_to(cr, L * 0.76, W * (0.38 - i * 0.32));
      }
      line(cr, skin.darker(0.3), lw * 0.6);
      break;
    case Hand::Point:
      // The finger comes before the palm, so that the palm covers its root.
      finger(L * 0.55, W * 0.2, L * 0.75, 0);
      ellipse(cr, L * 0.38, -W * 0.05, L * 0.34, W * 0.72);
      shade(cr, skin, lw);
      break;
    case Hand::Wave:
      // The fingers fan out: turns of 25, 9, -7 and -23 degrees go with roots from the upper to
      // the lower edge of the palm. The palm then hides the roots, and the thumb is drawn last, on
      // top of it.
      for (int i = 0; i < 4; ++i) finger(L * 0.5, W * (0.45 - i * 0.3), L * 0.55, 25 - i * 16);
      ellipse(cr, L * 0.4, 0, L * 0.34, W * 0.75);
      shade(cr, skin, lw);
      finger(L * 0.3, -W * 0.5, L * 0.45, -60);
      break;
    case Hand::Open:
    default:
      // A relaxed mitten with the thumb along its upper side.
      finger(L * 0.25, W * 0.55, L * 0.45, 35);
      roundedRect(cr, 0, -W * 0.72, L * 0.95, W * 1.44, W * 0.66);
      shade(cr, skin, lw);
      cairo_move_to(cr, L * 0.62, W * 0.05);
      cairo_line_to(cr, L * 0.9, W * 0.05);
      line(cr, skin.darker(0.3), lw * 0.5);
      break;
  }
  cairo_restore(cr);
}

void taper(cairo_t* cr, const std::vector<Pt>& pts, double width, double tip, const Rgb& colour,
           double lw) {
  if (pts.empty()) return;
  // A tip of zero or less means the width stays the same throughout.
  if (tip <= 0) tip = width;
  // With one point or nearly equal widths, a single stroke of the larger width does the job.
  if (pts.size() == 1 || std::abs(tip - width) < 0.5) {
    tube(cr, pts, std::max(width, tip), colour, lw);
    return;
  }
  double total = 0;
  for (size_t i = 1; i < pts.size(); ++i) total += length(pts[i] - pts[i - 1]);
  // Short strokes whose widths step from the root's to the tip's.
  struct Step {
    Pt a, b;
    double w;
  };
  std::vector<Step> steps;
  double done = 0;
  for (size_t i = 1; i < pts.size(); ++i) {
    const double seg = length(pts[i] - pts[i - 1]);
    // Steps are about 3 units long, with at least one per stretch, so that even a stretch without
    // length yields a step.
    const int n = std::max(1, static_cast<int>(seg / 3));
    for (int k = 0; k < n; ++k) {
      const double t0 = static_cast<double>(k) / n, t1 = static_cast<double>(k + 1) / n;
      // The width is taken at the middle of each step. A straight stretch of 10 has three steps,
      // so going from width 20 to tip 10 gives about 18.3, 15 and 11.7.
      const double along = total > 0 ? (done + seg * (t0 + t1) / 2) / total : 0;
      steps.push_back({lerp(pts[i - 1], pts[i], t0), lerp(pts[i - 1], pts[i], t1),
                       width + (tip - width) * along});
    }
    done += seg;
  }
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (lw > 0) {
    setColour(cr, kInk);
    // All the ink goes down before any fill. If each step were inked and filled in turn, its ink
    // would cut across the fill of the step before it.
    for (const Step& s : steps) {
      cairo_move_to(cr, s.a.x, s.a.y);
      cairo_line_to(cr, s.b.x, s.b.y);
      cairo_set_line_width(cr, s.w + 2 * lw);
      cairo_stroke(cr);
    }
  }
  // The fill, lit over the whole tube: one gradient laid over its bounds serves every stroke.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Pt& p : pts) {
    x0 = std::min(x0, p.x - width);
    y0 = std::min(y0, p.y - width);
    x1 = std::max(x1, p.x + width);
    y1 = std::max(y1, p.y + width);
  }
  // This rectangle is not painted. It is the current path while litSource makes the gradient, and
  // new_path drops it before the strokes begin.
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_pattern_t* lit = litSource(cr, colour);
  cairo_new_path(cr);
  cairo_set_source(cr, lit);
  for (const Step& s : steps) {
    cairo_move_to(cr, s.a.x, s.a.y);
    cairo_line_to(cr, s.b.x, s.b.y);
    cairo_set_line_width(cr, s.w);
    cairo_stroke(cr);
  }
  // The context holds its own reference to the source, so this releases the one held here.
  cairo_pattern_destroy(lit);
  cairo_restore(cr);
}

Figure::Figure(const Style& style, Pt head, double r)
    : style_(style), head_(head), r_(r), lw_(figureInk(r)) {
  // A plain standing body under the head until the page sets one.
  const double sw = r * 1.05 * style.build;
  neck_ = {head.x, head.y - r * 0.92};
  waist_ = {head.x, head.y - r * 4.4};
  hem_ = {head.x, head.y - r * 8.8};
  shoulderHalf_ = sw;
  waistHalf_ = sw * 0.78;
  hemHalf_ = sw * 0.95;
}

// Replaces all six measures at once. Limbs and feet carry their own points and do not move with
// the body.
Figure& Figure::body(Pt neck, double shoulderHalf, Pt waist, double waistHalf, Pt hem,
                     double hemHalf) {
  neck_ = neck;
  shoulderHalf_ = shoulderHalf;
  waist_ = waist;
  waistHalf_ = waistHalf;
  hem_ = hem;
  hemHalf_ = hemHalf;
  return *this;
}

// The order of adding is the painting order within each drawing pass, so a later limb lies over an
// earlier one.
Figure& Figure::add(const Limb& limb) {
  limbs_.push_back(limb);
  return *this;
}

// Builds the limb but does not add it; the caller may still set its piece, behind or hand fields
// before passing it to add.
Limb Figure::arm(std::vector<Pt> path, Hand hand, bool forearm) const {
  Limb l;
  l.path = std::move(path);
  // The square root softens the effect of build: 1.44 makes the limb 1.2 times as wide, while the
  // shoulders set by the constructor grow by the full 1.44.
  l.width = r_ * (style_.child ? 0.44 : 0.46) * std::sqrt(style_.build);
  l.tip = l.width * 0.88;
  l.cloth = style_.cloth;
  l.hand = hand;
  const bool bare = style_.top == "vest";
  const bool shortSleeve = style_.top == "shirt";
  // A vest leaves the whole arm bare. A shirt covers the upper arm but not the forearm. Other tops
  // cover the upper arm fully and 0.85 of the forearm, which is the case that gets a cuff.
  l.sleeve = bare ? 0 : forearm ? (shortSleeve ? 0 : 0.85) : 1;
  l.cuff = l.sleeve > 0 && l.sleeve < 1;
  if (!forearm && hand == Hand::Hidden && shortSleeve) l.sleeve = 1;
  return l;
}

// Like arm, this returns the limb without adding it. The leg flag makes drawBody paint it beneath
// the lower garment and lets drawLower and drawLegs pick it out.
Limb Figure::leg(std::vector<Pt> path) const {
  Limb l;
  l.path = std::move(path);
  l.width = r_ * (style_.child ? 0.46 : 0.55) * std::sqrt(style_.build);
  l.tip = l.width * 0.85;
  l.cloth = style_.lowerColour;
  // Under a sarong the leg ends in bare skin: an adult's is covered for 0.85 of its length, a
  // child's for half. With any other lower garment it is covered to the end.
  l.sleeve = style_.lower == "sarong" ? (style_.child ? 0.5 : 0.85) : 1;
  l.cuff = false;
  l.leg = true;
  if (style_.child && style_.lower == "sarong") l.cloth = style_.lowerColour.darker(0.35);
  return l;
}

// Replaces any earlier pair. Without this call no feet are drawn.
Figure& Figure::feet(Pt left, Pt right) {
  feet_ = {left, right};
  return *this;
}

// Sitting moves the front legs from drawBody's own pass into drawLower, and replaces the hanging
// wrap by a seat.
Figure& Figure::pose(Pose p) {
  pose_ = p;
  return *this;
}

// These settings reach beyond the head: facing turns the toes and picks the side of the kain's
// pleats, and jaw set to false leaves out the neck.
Figure& Figure::face(const Face& f) {
  face_ = f;
  return *this;
}

// A flag records the call, since no point could stand for "not set": the origin is a valid place
// too.
Figure& Figure::neckTo(Pt top) {
  neckTop_ = top;
  neckTopSet_ = true;
  return *this;
}

// When set, drawBody leaves the head out and the caller has to paint it with drawHead.
Figure& Figure::separateHead(bool separate) {
  headSeparate_ = separate;
  return *this;
}

void Figure::drawLimb(cairo_t* cr, const Limb& l) const {
  if (l.path.empty()) return;
  std::vector<Pt> pts = l.path;
  // Doubling a lone point keeps the lookups of the second-last point below in range.
  if (pts.size() == 1) pts.push_back(pts[0]);
  const double tip = l.tip > 0 ? l.tip : l.width;
  // Skin covers the full length first, then the sleeve goes over it, slightly wider so that no
  // skin shows at its sides.
  taper(cr, pts, l.width, tip, style_.skin, lw_);
  if (l.sleeve > 0) {
    const auto covered = prefix(pts, l.sleeve);
    // The limb's own width where the sleeve stops. From 10 to a tip of 8.8 with a sleeve of 0.85
    // it is 8.98, so the cloth follows the limb's taper.
    const double end = l.width + (tip - l.width) * l.sleeve;
    taper(cr, covered, l.width * 1.04, end * 1.04, l.cloth, lw_);
    if (l.cuff) {
      // The cuff is a short band set back from the sleeve's end along its last direction.
      const Pt last = covered.back(), dir = unit(last - covered[covered.size() - 2]);
      tube(cr, {last - dir * (end * 0.22), last - dir * (end * 0.05)}, end * 1.12, style_.trim,
           lw_ * 0.8);
    }
  }
  if (l.hand != Hand::Hidden) {
    const Pt last = pts.back(), before = pts[pts.size() - 2];
    // The default angle is 1e9, so anything from 1e8 up means "not set" and the hand follows the
    // last stretch.
    const double angle = l.handAngle < 1e8 ? l.handAngle : angleOf(last - before);
    drawHandAt(cr, last, angle, l.handSize > 0 ? l.handSize : tip * 1.3, l.hand, style_, lw_);
  }
}

void Figure::drawNeck(cairo_t* cr) const {
  // Without its chin the head hangs its jaw part behind it, where a neck would hide it.
  if (!face_.jaw) return;
  // The default top lies within the head's radius, so a head painted afterwards covers the neck's
  // end. The torso, painted next, covers the lower end.
  const Pt top = neckTopSet_ ? neckTop_ : Pt{head_.x, head_.y - r_ * 0.55};
  tube(cr, {neck_ + Pt{0, r_ * 0.05}, top}, r_ * 0.5, style_.skin, lw_);
  // The head's shadow on the neck, kept inside it.
  cairo_save(cr);
  // The clip is 0.5 radii wide, the same as the neck's tube, so the shadow ends at its sides.
  cairo_rectangle(cr, top.x - r_ * 0.25, neck_.y, r_ * 0.5, top.y - neck_.y);
  cairo_clip(cr);
  ellipse(cr, top.x, top.y, r_ * 0.3, r_ * 0.2);
  shadow(cr, 0.12);
  cairo_restore(cr);
}

void Figure::drawTorso(cairo_t* cr) const {
  const Style& s = style_;
  const Pt n = neck_, w = waist_;
  const double sw = shoulderHalf_, ww = waistHalf_, r = r_;
  const bool kebaya = s.top == "kebaya";
  // The top garment reaches a little below the waist; a kebaya over the hips.
  const double drop = kebaya ? r * 0.55 : s.top == "vest" ? r * 0.1 : r * 0.3;
  const Pt lsh{n.x - sw, n.y - r * 0.28}, rsh{n.x + sw, n.y - r * 0.28};
  const Pt lw{w.x - ww * (kebaya ? 1.12 : 1.0), w.y - drop},
      rw{w.x + ww * (kebaya ? 1.12 : 1.0), w.y - drop};
  // Runs from the neck over the left shoulder, down the side, along the hem and back up the right.
  // It leaves a current path for the shade or cloth call that must follow.
  auto outline = [&] {
    cairo_move_to(cr, n.x - r * 0.35, n.y + r * 0.02);
    cairo_curve_to(cr, n.x - sw * 0.7, n.y, lsh.x - r * 0.05, lsh.y + r * 0.15, lsh.x, lsh.y);
    cairo_curve_to(cr, lsh.x - r * 0.08, lsh.y - r * 0.6, lw.x + r * 0.05, lw.y + r * 0.9, lw.x,
                   lw.y);
    cairo_curve_to(cr, lw.x + ww * 0.5, lw.y - r * 0.12, rw.x - ww * 0.5, rw.y - r * 0.12, rw.x,
                   rw.y);
    cairo_curve_to(cr, rw.x - r * 0.05, rw.y + r * 0.9, rsh.x + r * 0.08, rsh.y - r * 0.6, rsh.x,
                   rsh.y);
    cairo_curve_to(cr, rsh.x + r * 0.05, rsh.y + r * 0.15, n.x + sw * 0.7, n.y, n.x + r * 0.35,
                   n.y + r * 0.02);
    cairo_close_path(cr);
  };
  if (s.top == "vest") {
    // Bare chest, an open vest over it.
    outline();
    shade(cr, s.skin, lw_);
    // The factor k mirrors each horizontal offset, so one description serves both halves of the
    // vest.
    for (int k : {-1, 1}) {
      const Pt sh = k < 0 ? lsh : rsh, wt = k < 0 ? lw : rw;
      cairo_move_to(cr, n.x + k * r * 0.3, n.y + r * 0.02);
      cairo_curve_to(cr, n.x + k * sw * 0.7, n.y, sh.x - k * r * 0.05, sh.y + r * 0.15, sh.x, sh.y);
      cairo_curve_to(cr, sh.x + k * r * 0.08, sh.y - r * 0.6, wt.x - k * r * 0.05, wt.y + r * 0.9,
                     wt.x, wt.y);
      cairo_line_to(cr, w.x + k * ww * 0.35, w.y - drop);
      cairo_curve_to(cr, w.x + k * ww * 0.3, w.y + r * 0.6, n.x + k * r * 0.3, n.y - r * 0.6,
                     n.x + k * r * 0.3, n.y + r * 0.02);
      cairo_close_path(cr);
      shade(cr, s.cloth, lw_);
      // The inner edge is traced again by itself, so the trim runs along the opening and not round
      // the whole half.
      cairo_move_to(cr, w.x + k * ww * 0.35, w.y - drop);
      cairo_curve_to(cr, w.x + k * ww * 0.3, w.y + r * 0.6, n.x + k * r * 0.3, n.y - r * 0.6,
                     n.x + k * r * 0.3, n.y + r * 0.02);
      line(cr, s.trim, lw_ * 1.6);
    }
    // A sash at the waist.
    tube(cr, {{w.x - ww * 0.95, w.y + r * 0.05}, {w.x + ww * 0.95, w.y + r * 0.05}}, r * 0.3,
         s.accent, lw_);
    return;
  }
  outline();
  if (s.top == "lurik") {
    cloth(
        cr,
        [&] {
          // A changed copy of the style gives the jacket stripes in a darker shade of its own
          // colour, while the lower garment keeps the batik of the original.
          Style stripes = s;
          stripes.batik = "lereng";
          stripes.pattern = s.cloth.darker(0.3);
          return stripes;
        }(),
        s.cloth, r * 0.35, lw_);
  } else {
    shade(cr, s.cloth, lw_);
  }
  if (kebaya) {
    // The kemben in the neckline, the gold-edged opening and a brooch.
    const Pt v{n.x, n.y - r * 1.15};
    cairo_move_to(cr, n.x - r * 0.32, n.y);
    cairo_line_to(cr, v.x, v.y);
    cairo_line_to(cr, n.x + r * 0.32, n.y);
    cairo_close_path(cr);
    shade(cr, s.accent, lw_ * 0.7);
    // Two lines meet at the point of the neckline: the left one runs on down to the hem, the right
    // one stops there. One stroke paints both.
    cairo_move_to(cr, n.x - r * 0.34, n.y);
    cairo_line_to(cr, v.x, v.y);
    cairo_curve_to(cr, v.x + r * 0.05, w.y + r * 0.2, w.x + ww * 0.2, w.y, w.x + ww * 0.25,
                   w.y - drop + r * 0.05);
    cairo_move_to(cr, n.x + r * 0.34, n.y);
    cairo_line_to(cr, v.x, v.y);
    line(cr, kGold, lw_ * 1.4);
    for (int i = 0; i < 3; ++i) {
      ellipse(cr, v.x + r * 0.02, v.y - r * (0.15 + i * 0.32), r * 0.08, r * 0.08);
      shade(cr, kGold, lw_ * 0.5);
    }
  } else if (s.top == "beskap") {
    // A closed jacket: its edge runs from the neck across to the side, gold buttons, a sash and a
    // necklace.
    const Pt e0{n.x + r * 0.2, n.y - r * 0.1}, e1{w.x + ww * 0.45, w.y - drop + r * 0.05};
    cairo_move_to(cr, e0.x, e0.y);
    cairo_curve_to(cr, n.x + r * 0.3, n.y - r * 1.2, e1.x - r * 0.2, e1.y + r * 0.8, e1.x, e1.y);
    line(cr, s.trim, lw_ * 2.2);
    for (int i = 0; i < 3; ++i) {
      // Buttons stand at 0.25, 0.47 and 0.69 of the straight line between the edge's ends, moved a
      // little to the left.
      const Pt b = lerp(e0, e1, 0.25 + i * 0.22);
      ellipse(cr, b.x - r * 0.16, b.y, r * 0.07, r * 0.07);
      shade(cr, kGold, lw_ * 0.5);
    }
    tube(cr, {{w.x - ww * 0.98, w.y}, {w.x + ww * 0.98, w.y}}, r * 0.34, s.trim, lw_);
    ellipse(cr, w.x, w.y, r * 0.22, r * 0.2);
    shade(cr, Rgb::hex(0xd9a84a), lw_ * 0.8);
    cairo_move_to(cr, n.x - r * 0.45, n.y - r * 0.05);
    cairo_curve_to(cr, n.x - r * 0.3, n.y - r * 0.75, n.x + r * 0.3, n.y - r * 0.75, n.x + r * 0.45,
                   n.y - r * 0.05);
    line(cr, kGold, lw_ * 1.5);
    ellipse(cr, n.x, n.y - r * 0.62, r * 0.12, r * 0.14);
    shade(cr, Rgb::hex(0xc8323c), lw_ * 0.5);
  } else if (s.top == "uniform") {
    // Gold buttons, a red sash across the chest and a belt.
    for (int i = 0; i < 4; ++i) {
      const Pt b = lerp(n, w, 0.15 + i * 0.22);
      ellipse(cr, b.x, b.y, r * 0.07, r * 0.07);
      shade(cr, kGold, lw_ * 0.5);
    }
    // The sash comes after the buttons and covers those in its way. The belt then crosses the
    // sash, and the buckle lies on top.
    tube(cr, {{n.x - sw * 0.75, n.y - r * 0.3}, {w.x + ww * 0.85, w.y + r * 0.2}}, r * 0.28,
         s.accent, lw_);
    tube(cr, {{w.x - ww * 0.98, w.y - r * 0.05}, {w.x + ww * 0.98, w.y - r * 0.05}}, r * 0.26,
         Rgb::hex(0x6b4420), lw_);
    box(cr, w.x - r * 0.14, w.y - r * 0.2, r * 0.28, r * 0.3, r * 0.05, kGold, lw_ * 0.6);
  } else if (s.top == "lurik") {
    tube(cr, {{w.x - ww * 0.98, w.y}, {w.x + ww * 0.98, w.y}}, r * 0.26, s.accent, lw_);
  } else {
    // A shirt: an open collar and a fold.
    cairo_move_to(cr, n.x - r * 0.3, n.y);
    cairo_line_to(cr, n.x, n.y - r * 0.5);
    cairo_line_to(cr, n.x + r * 0.3, n.y);
    cairo_close_path(cr);
    shade(cr, s.skin, lw_ * 0.7);
    cairo_move_to(cr, n.x, n.y - r * 0.5);
    cairo_line_to(cr, lerp(n, w, 0.9).x, w.y - drop + r * 0.1);
    line(cr, s.cloth.darker(0.25), lw_ * 0.6);
  }
}

void Figure::drawLower(cairo_t* cr) const {
  const Style& s = style_;
  const Pt w = waist_, h = hem_;
  const double ww = waistHalf_, hw = hemHalf_, r = r_;
  if (pose_ == Pose::Sit) {
    // The lower garment follows the legs over the seat.
    for (const Limb& l : limbs_) {
      // Legs of a separate part are left to drawLegs or drawPiece.
      if (l.piece != 0 || !l.leg) continue;
      if (s.lower == "kain")
        clothTube(cr, l.path, l.width, s, s.lowerColour, r * 0.6, lw_);
      else
        drawLimb(cr, l);
    }
    // The seat is painted after the legs and hides where they start.
    ellipse(cr, w.x, w.y - r * 0.3, ww * 1.05, r * 0.7);
    cloth(cr, s, s.lowerColour, r * 0.6, lw_);
    return;
  }
  // Standing trousers need no wrap, as the legs already carry the cloth.
  if (s.lower == "trousers") return;
  // A wrapped cloth from the waist to its hem, a little wider below, with a curved hem.
  const double bow = r * 0.12;
  cairo_move_to(cr, w.x - ww, w.y + r * 0.1);
  // With r = 10 the bow is 1.2: the hem's corners sit 1.2 above the hem line, and its middle dips
  // about 0.06 below.
  cairo_curve_to(cr, w.x - ww * 1.1, lerp(w, h, 0.4).y, h.x - hw * 1.02, lerp(w, h, 0.7).y,
                 h.x - hw, h.y + bow);
  cairo_curve_to(cr, h.x - hw * 0.5, h.y - bow * 0.4, h.x + hw * 0.5, h.y - bow * 0.4, h.x + hw,
                 h.y + bow);
  cairo_curve_to(cr, h.x + hw * 1.02, lerp(w, h, 0.7).y, w.x + ww * 1.1, lerp(w, h, 0.4).y,
                 w.x + ww, w.y + r * 0.1);
  cairo_close_path(cr);
  cloth(cr, s, s.lowerColour, r * 0.6, lw_);
  if (s.lower == "kain") {
    // The pleated front edge (wiru), to one side.
    const double side = face_.facing >= 0 ? 1 : -1;
    const Pt top{w.x + side * ww * 0.25, w.y}, bottom{h.x + side * hw * 0.3, h.y};
    for (int i = 0; i < 3; ++i) {
      // Offsets are halved at the waist, so the pleats spread towards the hem.
      const double o = (i - 1) * r * 0.12;
      cairo_move_to(cr, top.x + o * 0.5, top.y);
      cairo_line_to(cr, bottom.x + o, bottom.y + bow * 0.2);
    }
    line(cr, s.lowerColour.darker(0.35), lw_ * 0.7);
  } else if (s.lower == "sarong") {
    // The knot of a sarong at the front.
    cairo_move_to(cr, w.x - ww * 0.2, w.y);
    cairo_curve_to(cr, w.x, w.y - r * 0.5, w.x + ww * 0.1, w.y - r * 0.6, w.x + ww * 0.3,
                   w.y - r * 0.9);
    line(cr, s.lowerColour.darker(0.35), lw_ * 0.8);
  }
}

void Figure::drawFeet(cairo_t* cr) const {
  // A turn of up to 0.1 either way counts as facing front. Each foot then points away from the
  // hem's centre; beyond that, both point the way the face is turned.
  const double dir = face_.facing > 0.1 ? 1 : face_.facing < -0.1 ? -1 : 0;
  for (const Pt& f : feet_) {
    const double toe = dir == 0 ? (f.x < hem_.x ? -1 : 1) : dir;
    cairo_move_to(cr, f.x - toe * r_ * 0.22, f.y + r_ * 0.18);
    cairo_curve_to(cr, f.x + toe * r_ * 0.1, f.y + r_ * 0.24, f.x + toe * r_ * 0.42, f.y + r_ * 0.1,
                   f.x + toe * r_ * 0.42, f.y);
    cairo_line_to(cr, f.x - toe * r_ * 0.25, f.y);
    cairo_close_path(cr);
    shade(cr, style_.skin, lw_);
    if (style_.top == "beskap" || style_.top == "kebaya" || style_.top == "uniform") {
      // Sandals.
      cairo_move_to(cr, f.x - toe * r_ * 0.28, f.y - lw_ * 0.2);
      cairo_line_to(cr, f.x + toe * r_ * 0.46, f.y - lw_ * 0.2);
      line(cr, Rgb::hex(0x6b3420), lw_ * 1.8);
    }
  }
}

// The order carries the overlaps: limbs behind, front legs, feet, lower garment, neck, torso,
// arms, head. Limbs with a piece number other than 0 are skipped throughout.
void Figure::drawBody(cairo_t* cr) const {
  for (const Limb& l : limbs_)
    if (l.piece == 0 && l.behind) drawLimb(cr, l);
  for (const Limb& l : limbs_)
    if (l.piece == 0 && l.leg && !l.behind && pose_ != Pose::Sit) drawLimb(cr, l);
  drawFeet(cr);
  drawLower(cr);
  drawNeck(cr);
  drawTorso(cr);
  for (const Limb& l : limbs_)
    if (l.piece == 0 && !l.behind && !l.leg) drawLimb(cr, l);
  if (!headSeparate_) drawHead(cr);
}

void Figure::drawHead(cairo_t* cr) const { drawPersonHead(cr, head_, r_, style_, face_, lw_); }

// Paints legs as well as arms, in the order they were added; the behind flag plays no part here.
void Figure::drawPiece(cairo_t* cr, int k) const {
  for (const Limb& l : limbs_)
    if (l.piece == k) drawLimb(cr, l);
}

void Figure::drawLegs(cairo_t* cr, int k, bool feet) const {
  for (const Limb& l : limbs_) {
    if (l.piece != k || !l.leg) continue;
    // The batik unit matches the one in drawLower, so the pattern keeps its scale between the body
    // and a separate lap.
    if (style_.lower == "kain")
      clothTube(cr, l.path, l.width, style_, style_.lowerColour, r_ * 0.6, lw_);
    else
      drawLimb(cr, l);
  }
  if (feet) drawFeet(cr);
}

void Figure::drawWhole(cairo_t* cr) const {
  // Works on a copy, so the figure keeps its pieces and separate head. Setting each piece to 0
  // brings the limbs back into drawBody's passes. Face settings stay as they are, so a figure with
  // jaw false is still drawn without a neck.
  Figure whole = *this;
  whole.headSeparate_ = false;
  for (Limb& l : whole.limbs_) l.piece = 0;
  whole.drawBody(cr);
}

Figure standingFigure(const Style& s, Pt head, double r, double feetY) {
  Figure f(s, head, r);
  // The feet line has to lie below the head, or the proportions turn upside down. For an adult
  // with the head at 100 and feet at 0, the waist is at 50 and the knee at 25; for a child, 42 and
  // 22.
  const double x = head.x, tall = head.y - feetY;
  const double sw = r * 1.05 * s.build * (s.child ? 0.85 : 1.0);
  const Pt neck{x, head.y - r * 0.92};
  const Pt waist{x, feetY + tall * (s.child ? 0.42 : 0.5)};
  const double knee = feetY + tall * (s.child ? 0.22 : 0.25);
  // A kain reaches nearly to the feet. Otherwise a child's hem ends just above the knee and an
  // adult's just below it.
  const double hem = s.lower == "kain" ? feetY + r * 0.22
                     : s.child         ? knee + r * 0.3
                                       : knee - r * 0.4;
  f.body(neck, sw, waist, sw * 0.8, {x, hem}, sw * (s.lower == "kain" ? 0.9 : 0.95));
  const double arm = (neck.y - waist.y) * 0.55;
  for (int side : {-1, 1}) {
    const Pt shoulder{x + side * sw * 0.82, neck.y - r * 0.35};
    const Pt elbow = shoulder + Pt{side * r * 0.2, -arm};
    f.add(f.arm({shoulder, elbow}));
    // The forearm starts at the very point where the upper arm ends, so their round ends overlap
    // at the elbow. It is added second and lies on top.
    f.add(f.arm({elbow, shoulder + Pt{side * r * 0.15, -arm * 1.9}}, Hand::Open, true));
    // A kain hides the legs down to the ankles, so none are added.
    if (s.lower != "kain")
      f.add(f.leg({{x + side * sw * 0.38, waist.y},
                   {x + side * sw * 0.42, knee},
                   {x + side * sw * 0.42, feetY + r * 0.12}}));
  }
  // The feet share the horizontal position of the legs' lower ends, so they join up.
  f.feet({x - sw * 0.42, feetY}, {x + sw * 0.42, feetY});
  return f;
}

// The origin moves to (x, y) before the axis is flipped, so a point 10 up in the figure's space
// lands at y - 10 in the picture.
FlipY::FlipY(cairo_t* cr, double x, double y) : cr_(cr) {
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, 1, -1);
}

// Undoes the flip together with any colour, line width or clip set meanwhile. Saves made on the
// context during this object's life must be restored before it ends, and the context must outlive
// it.
FlipY::~FlipY() { cairo_restore(cr_); }

}  // namespace assetgen
