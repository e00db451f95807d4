#pragma once

#include <cairo.h>

#include <string>

#include "manifest.h"

namespace assetgen {

// Every picture of one scene on one sheet, each at its real size on a chequered ground (so that
// transparency and a shape cut by its canvas show), framed, with its name under it. scene is a
// folder of gfx/ ("SceneRead06") or, for the pictures directly in gfx/, the start of their names
// ("Tamat"). Throws std::runtime_error when no picture matches. The caller destroys the surface.
cairo_surface_t* contactSheet(const Manifest& manifest, const std::string& scene);

}  // namespace assetgen
