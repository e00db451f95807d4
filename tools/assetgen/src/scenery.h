#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>

#include "canvas.h"

namespace assetgen {

// A backdrop drawn to fill w x h; it gets the scene's name for the variants it shares a drawer
// with.
using SceneryDrawer =
    std::function<void(cairo_t* cr, double w, double h, const std::string& scene)>;
using SceneryTable = std::map<std::string, SceneryDrawer>;

// The story's places (and the menu's view of them), and the screens' own backdrops.
void addStoryBackdrops(SceneryTable& table);
void addScreenScenery(SceneryTable& table);

// The backdrop of a scene by its name; unknown names get a plain sky and meadow.
void drawScenery(cairo_t* cr, const std::string& scene, double w, double h);

// Transparent strips that lie over the parts: bushes, grass, rocks.
void drawForeground(cairo_t* cr, const std::string& scene, double w, double h);

// Pieces the scenery tables share.
void gradient(cairo_t* cr, double x, double y, double w, double h, const Rgb& top,
              const Rgb& bottom);
// Rolling hills whose crest lies near horizon (y down), a near meadow below.
void hills(cairo_t* cr, double w, double h, double horizon, const Rgb& far, const Rgb& near);
// count small flowers scattered between y0 and y1, placed by seed.
void flowers(cairo_t* cr, double w, double y0, double y1, int count, unsigned seed, double lw);
double sceneryInk(double w, double h);

}  // namespace assetgen
