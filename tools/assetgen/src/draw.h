#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "canvas.h"
#include "style.h"

namespace assetgen {

// What a drawing function gets: a cleared surface of the picture's size (cairo's y grows down)
// and the manifest entry that describes the picture.
struct DrawArgs {
  cairo_t* cr;
  double w;
  double h;
  const nlohmann::json& data;
  const Style& style;
  double lw;

  // A design point (y up) of the page, as a point of this picture, from the entry's "at" and
  // "anchor".
  void local(double x, double y, double& lx, double& ly) const;
  // The anchor as a point of this picture: where the part turns about.
  void pivot(double& px, double& py) const;
  std::string text(const char* key, const char* fallback = "") const;
  double number(const char* key, double fallback) const;
  bool flag(const char* key) const;
};

using Drawer = std::function<void(const DrawArgs&)>;
using DrawerTable = std::map<std::string, Drawer>;

// The menu's hero and the end page's grandmother.
void addScreenCastDrawers(DrawerTable& table);
void addAnimalDrawers(DrawerTable& table);
void addPropDrawers(DrawerTable& shared);
void addSceneDrawers(DrawerTable& table);
void addInterfaceDrawers(DrawerTable& table);
// Frames, panels and bubbles of the interface; part of the interface table.
void addPanelDrawers(DrawerTable& table);
void addGameDrawers(DrawerTable& table);
// The game chooser's cards; part of the game table.
void addGameCardDrawers(DrawerTable& table);
// The readers' additions (the page chooser's ribbon).
void addReadingDrawers(DrawerTable& table);
// The parents' options and progress pages (draw_parents.cpp).
void addParentDrawers(DrawerTable& table);

// Shared pieces of the house style, used by several tables, for pictures whose y grows down.
// mood: "" (calm), happy, angry or sad.
void drawHead(cairo_t* cr, double cx, double cy, double r, const Style& style,
              const std::string& mood, double lw);
// A whole character standing with its head centred at (hx, hy) and its feet at h.
void drawFigure(cairo_t* cr, double hx, double hy, double r, double w, double h, const Style& style,
                const std::string& mood, double lw);
using Joins = std::vector<std::pair<double, double>>;
void drawRooster(cairo_t* cr, double x, double y, double w, double h, const Style& style, double lw,
                 bool facingRight);
void drawObject(cairo_t* cr, const std::string& object, double cx, double cy, double size,
                double lw);

}  // namespace assetgen
