// What the parents' own pages (the options and the progress record) share: their frame, their
// lettering, the close button and the opening in which their parts grow in. These pages are the
// parents' and are not reported to analytics.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"

namespace parents {

// The navy of the interface's lettering, and the ink of the outlines.
inline constexpr engine::Color3B kLetter{0x00, 0x44, 0x6e};
inline constexpr engine::Color3B kInk{0x3b, 0x2a, 0x22};

// The background, the paper panel at panelPos and the title ribbon above it, added to the page.
void addFrame(engine::Layer& page, const std::string& panelPicture, engine::Vec2 panelPos,
              const std::string& titlePicture);

// A line of text in a box of the given size, aligned in it, placed by the box's centre.
// Bold: the rounded face of the titles; otherwise the plain face.
engine::LabelPtr text(const std::string& words, float size, bool bold, engine::Size box,
                      engine::TextHAlign align = engine::TextHAlign::Left,
                      engine::Color3B colour = kLetter);

// The page's close button, top right, as on every parents' page.
engine::ImageButtonPtr closeButton(engine::MenuItem::Callback callback);

// An image button of the picture with the standard pressed look, named after the picture.
engine::ImageButtonPtr pictureButton(const std::string& picture,
                                     engine::MenuItem::Callback callback);

// The opening: each node grows from nothing, the first after `delay`, the next `step` later.
void growIn(const std::vector<engine::Node*>& nodes, float delay, float step);

}  // namespace parents
