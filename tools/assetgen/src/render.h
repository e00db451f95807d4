#pragma once

#include <cairo.h>

#include <filesystem>

#include "draw.h"
#include "jigsaw.h"
#include "manifest.h"

namespace assetgen {

// Where the drawings read their game data (the jigsaw cuts); set once before drawing.
void setContentDir(const std::filesystem::path& dir);
const JigsawData& jigsawData();

const DrawerTable& drawers();

// Draws the picture an entry describes at its manifest size; the caller destroys the surface.
// Throws std::runtime_error for an unknown way of drawing.
cairo_surface_t* renderPicture(const Entry& entry);

}  // namespace assetgen
