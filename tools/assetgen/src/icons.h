#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

// The white pictograms of the buttons (play, book, lock, music_on, close, star, home ...),
// centred on (cx, cy) and about s across. An unknown name draws nothing.
void drawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double s, double lw);

}  // namespace assetgen
