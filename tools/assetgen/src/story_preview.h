#pragma once

#include <cairo.h>

#include <nlohmann/json.hpp>

#include "manifest.h"

namespace assetgen {

// A story page as it looks when it opens (1024 x 768): its parts drawn from the manifest and
// placed, turned, mirrored and faded as the page layout says. The caller destroys the surface.
cairo_surface_t* composePage(const Manifest& manifest, const nlohmann::json& pages, int page);

}  // namespace assetgen
