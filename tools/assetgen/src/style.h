#pragma once

#include <string>

#include "canvas.h"

namespace assetgen {

// The look a character keeps on every page: its colours and, for people, its build and dress.
struct Style {
  Rgb skin;
  Rgb cloth;        // the top garment (animals: the body)
  Rgb trim;         // edges, belts, buttons (animals: comb, crest)
  Rgb hair;         // (animals: tail, wings)
  Rgb accent;       // jewellery, sash (animals: beak, legs)
  std::string hat;  // crown, bun, flower, blangkon, helmet, iket, caping, peci, greybun, none
  bool beard = false;
  std::string top = "shirt";   // beskap, kebaya, vest, lurik, uniform, shirt
  std::string lower = "kain";  // kain (to the ankles), sarong (over short trousers), trousers
  Rgb lowerColour;
  Rgb pattern;                  // the batik's drawing on the lower garment
  std::string batik = "plain";  // parang, kawung, truntum, lereng, check, plain
  double build = 1;             // shoulders against the head: 1.3 stout, 0.9 slender
  bool child = false;
  bool old = false;
};

// Unknown names get a neutral style.
const Style& styleFor(const std::string& name);

}  // namespace assetgen
