#pragma once

#include <cairo.h>

#include <array>
#include <vector>

#include "paint.h"
#include "style.h"

namespace assetgen {

// The characters of the story, drawn in a space whose y grows upwards (a page's design space, see
// PageSpace). One Figure is one character as one page shows it: where its head, body, arms and
// legs are. The page cuts it into the parts its animations move: the body draws everything that
// is not a separate part, and each separate part draws its piece from its joint on.

enum class Mood { Calm, Joy, Surprise, Sorrow, Anger, Sly, Worry };

struct Face {
  enum class Eyes { Open, Whites, Closed, None };
  Mood mood = Mood::Calm;
  double facing = 0;  // -1: a three-quarter turn to the screen's left; 1: to its right
  Pt gaze;            // where the irises look, each coordinate -1..1
  Eyes eyes = Eyes::Open;
  bool mouth = true;         // false where a separate mouth or jaw part shows it
  bool beard = true;         // false where a separate chin part shows it
  bool jaw = true;           // false where a separate lower jaw behind the head shows the chin
  double jawLine = 0.38;     // where the face ends for a separate jaw, in radii below its centre
  double jawOverlap = 0.23;  // how far that jaw reaches up behind the face, in radii
  bool headwear = true;      // false where a separate crown shows it
  bool tear = false;
  double tilt = 0;      // degrees, anticlockwise
  double browLift = 0;  // how far above their usual place the brows sit, in radii
};

// A head with its face, hair and headwear, centred at c with radius r.
void drawPersonHead(cairo_t* cr, Pt c, double r, const Style& s, const Face& face, double lw);
// The headwear alone, as drawPersonHead puts it on that head: for a crown that is a part of its
// own (the head drawn with face.headwear false).
void drawHeadwear(cairo_t* cr, Pt c, double r, const Style& s, const Face& face, double lw);
// A head's lower jaw as its own part, for a head drawn with face.jaw false: the dark inside of
// the mouth (shown when the part drops), the lower lip, chin and beard.
void drawJaw(cairo_t* cr, Pt c, double r, const Style& s, const Face& face, double lw);
// For a head whose lower jaw is a part drawn over it (rather than behind it): the dark inside of
// the mouth in the jaw's window, and the upper lip; the head is drawn with face.jaw true and
// face.mouth false first.
void drawMouthHole(cairo_t* cr, Pt c, double r, const Style& s, const Face& face, double lw);
// The jaw that covers that window: the face's skin from the lips to the chin, a little wider
// than the window so that no seam shows.
void drawJawOver(cairo_t* cr, Pt c, double r, const Style& s, const Face& face, double lw);

// The face alone (eyes, brows, nose, mouth, cheeks), for heads drawn by their own shape.
void drawFeatures(cairo_t* cr, Pt c, double r, const Style& s, const Face& face, double lw);
// An eye of radius-r scale in the given state, used by eye sheets.
void drawEye(cairo_t* cr, Pt e, double r, const Face& face, int side, const Rgb& skin, double lw);
// A mouth of a head of radius r; open is 0 (shut) .. 1 (wide).
void drawMouth(cairo_t* cr, Pt m, double r, Mood mood, double open, double lw);

// The line width of a figure whose head has radius r.
double figureInk(double r);

enum class Hand { Open, Fist, Point, Wave, Hold, Hidden };

// One stretch of an arm or a leg: a tube through its points, cloth over the first part of it and
// skin beyond, and a hand at its end. A figure's arm may be one limb, or two where the page turns
// the forearm on its own.
struct Limb {
  std::vector<Pt> path;
  double width = 0;  // at the first point
  double tip = 0;    // at the last point; 0 keeps the width
  Rgb cloth;
  double sleeve = 1;  // how much of the length the cloth covers (0 bare .. 1 all)
  bool cuff = true;   // a trim-coloured cuff where the sleeve ends
  Hand hand = Hand::Hidden;
  double handAngle = 1e9;  // degrees, anticlockwise from the screen's right; default: along the
                           // last stretch
  double handSize = 0;     // 0: from the width
  bool behind = false;     // drawn before the body's garments
  int piece = 0;           // 0: drawn with the body; k: drawn by the separate part k
  bool leg = false;
};

enum class Pose { Stand, Sit };

class Figure {
 public:
  Figure(const Style& style, Pt head, double r);

  // The body below the head: neck base, shoulders, waist and the hem of the lower garment.
  Figure& body(Pt neck, double shoulderHalf, Pt waist, double waistHalf, Pt hem, double hemHalf);
  Figure& add(const Limb& limb);
  // An arm stretch in the figure's sleeve: forearm is true for the part below the elbow.
  Limb arm(std::vector<Pt> path, Hand hand = Hand::Hidden, bool forearm = false) const;
  // A leg stretch in the lower garment's colour (bare below a sarong).
  Limb leg(std::vector<Pt> path) const;
  Figure& feet(Pt left, Pt right);
  Figure& pose(Pose p);
  Figure& face(const Face& f);
  Figure& separateHead(bool separate = true);
  // Where the neck ends under a separate head, when the body's picture ends below the default.
  Figure& neckTo(Pt top);

  const Face& faceSettings() const { return face_; }
  Pt head() const { return head_; }
  double r() const { return r_; }
  double ink() const { return lw_; }
  const Style& style() const { return style_; }

  // Everything that is not a separate part.
  void drawBody(cairo_t* cr) const;
  void drawHead(cairo_t* cr) const;
  // The limbs of separate part k.
  void drawPiece(cairo_t* cr, int k) const;
  // The whole character at once.
  void drawWhole(cairo_t* cr) const;
  // The legs of separate part k of a seated figure, wrapped in its lower garment, and, with
  // feet, the feet too: for a lap and shins that are pictures of their own.
  void drawLegs(cairo_t* cr, int k, bool feet) const;
  // A limb that is not the figure's own part but is drawn in its dress (where another part
  // holds it).
  void drawLimbShape(cairo_t* cr, const Limb& limb) const { drawLimb(cr, limb); }

 private:
  void drawLimb(cairo_t* cr, const Limb& limb) const;
  void drawTorso(cairo_t* cr) const;
  void drawLower(cairo_t* cr) const;
  void drawFeet(cairo_t* cr) const;
  void drawNeck(cairo_t* cr) const;

  Style style_;
  Pt head_;
  double r_;
  double lw_;
  Face face_;
  bool headSeparate_ = false;
  Pose pose_ = Pose::Stand;
  Pt neck_, waist_, hem_;
  Pt neckTop_;
  bool neckTopSet_ = false;
  double shoulderHalf_ = 0, waistHalf_ = 0, hemHalf_ = 0;
  std::vector<Limb> limbs_;
  std::vector<Pt> feet_;
};

// A tube that narrows or widens from width to tip, with round ends, lit like shade().
void taper(cairo_t* cr, const std::vector<Pt>& pts, double width, double tip, const Rgb& colour,
           double lw);

// A character standing at rest: head centred at head, feet on the line y = feetY (below it).
// cheer > 0 raises both arms in a cheer instead, the elbows that many head radii out.
Figure standingFigure(const Style& s, Pt head, double r, double feetY, double cheer = 0);

// A hand at p pointing along angle (degrees, anticlockwise from the screen's right).
void drawHandAt(cairo_t* cr, Pt p, double angle, double size, Hand hand, const Style& s, double lw);

// Draws into a y-down picture as if it were y-up around (x, y): for whole characters placed in
// pictures that are not page parts.
class FlipY {
 public:
  FlipY(cairo_t* cr, double x, double y);
  ~FlipY();
  FlipY(const FlipY&) = delete;
  FlipY& operator=(const FlipY&) = delete;

 private:
  cairo_t* cr_;
};

}  // namespace assetgen
