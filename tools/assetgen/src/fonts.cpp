#include "fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>
#include <stdexcept>

namespace assetgen {

namespace {

struct Library {
  FT_Library freetype = nullptr;
  cairo_font_face_t* faces[3] = {nullptr, nullptr, nullptr};
};

Library& library() {
  static Library lib;
  return lib;
}

cairo_font_face_t* open(FT_Library freetype, const std::string& path) {
  FT_Face face = nullptr;
  if (FT_New_Face(freetype, path.c_str(), 0, &face) != 0)
    throw std::runtime_error("cannot open the font " + path);
  return cairo_ft_font_face_create_for_ft_face(face, 0);
}

}  // namespace

void Fonts::load(const std::string& sans, const std::string& casual, const std::string& rounded) {
  static std::once_flag once;
  std::call_once(once, [&] {
    auto& lib = library();
    if (FT_Init_FreeType(&lib.freetype) != 0) throw std::runtime_error("cannot start FreeType");
    lib.faces[0] = open(lib.freetype, sans);
    lib.faces[1] = open(lib.freetype, casual);
    lib.faces[2] = open(lib.freetype, rounded);
  });
}

cairo_font_face_t* Fonts::face(Font font) {
  auto* face = library().faces[static_cast<int>(font)];
  if (!face) throw std::runtime_error("fonts are not loaded");
  return face;
}

double textWidth(cairo_t* cr, const std::string& text, Font font, double size) {
  cairo_save(cr);
  cairo_set_font_face(cr, Fonts::face(font));
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_restore(cr);
  return extents.x_advance;
}

void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
  double size = style.size;
  if (style.maxWidth > 0)
    while (size > 6 && textWidth(cr, text, style.font, size) > style.maxWidth) size *= 0.94;
  cairo_save(cr);
  cairo_set_font_face(cr, Fonts::face(style.font));
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  const double x = cx - extents.x_advance / 2;
  const double y = cy + (font.ascent - font.descent) / 2;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  if (style.outline > 0) {
    setColour(cr, kInk);
    cairo_set_line_width(cr, style.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColour(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
