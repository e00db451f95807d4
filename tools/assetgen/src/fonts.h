#pragma once

#include <cairo.h>

#include <string>

#include "canvas.h"

namespace assetgen {

enum class Font { Sans, Casual, Rounded };

// The faces that pictures are lettered with: the same files that go into the pack. load() must
// run before any picture is drawn; the faces are shared by all threads after that.
class Fonts {
 public:
  static void load(const std::string& sans, const std::string& casual, const std::string& rounded);
  static cairo_font_face_t* face(Font font);
};

struct TextStyle {
  Font font = Font::Rounded;
  double size = 24;
  Rgb fill = Rgb::hex(0xffffff);
  double outline = 0;   // ink outline width; 0 for none
  double maxWidth = 0;  // shrink the size until the text fits; 0 for no limit
};

// Draws one line of text centred on (cx, cy).
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);
double textWidth(cairo_t* cr, const std::string& text, Font font, double size);

}  // namespace assetgen
