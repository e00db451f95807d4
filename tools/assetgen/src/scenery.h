#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

// Soft backdrops of the story's places, drawn to fill w x h: palace_garden, bedroom, palace_hall,
// forest, village, waterfall, yard, arena, throne_room, throne_room_night, fruit_garden,
// courtyard, menu, splash, notif, henhouse. Unknown names get a plain sky and meadow.
void drawScenery(cairo_t* cr, const std::string& scene, double w, double h);

// Transparent strips that lie over the parts: bushes, grass, rocks.
void drawForeground(cairo_t* cr, const std::string& scene, double w, double h);

}  // namespace assetgen
