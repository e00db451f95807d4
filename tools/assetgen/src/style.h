#pragma once

#include <string>

#include "canvas.h"

namespace assetgen {

// The colours a character keeps on every page.
struct Style {
  Rgb skin;
  Rgb cloth;
  Rgb trim;
  Rgb hair;
  Rgb accent;
  std::string hat;  // crown, bun, flower, turban, helmet, iket, caping, peci, none
  bool beard = false;
};

// Unknown names get a neutral style.
const Style& styleFor(const std::string& name);

}  // namespace assetgen
