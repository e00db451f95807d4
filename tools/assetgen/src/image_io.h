#pragma once

#include <cairo.h>

#include <filesystem>

namespace assetgen {

// Writes the surface as PNG (keeping transparency) or as a baseline JPEG flattened on white.
void writePng(cairo_surface_t* surface, const std::filesystem::path& path);
void writeJpeg(cairo_surface_t* surface, const std::filesystem::path& path, int quality);

}  // namespace assetgen
