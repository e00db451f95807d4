// Reads the step notation of the page tables into steps. The text is the tables' own: steps
// separated by ";", "together { a | b }", "3 × [ ... ]", "ease-out 0.8 { ... }", sound names with
// or without backquotes.
#pragma once

#include <string>
#include <string_view>

#include "scenes/story/steps/step.h"

namespace story {

struct ParsedSteps {
  Steps steps;
  // Empty when the text was read to its end; otherwise what is wrong and where.
  std::string error;
  bool ok() const { return error.empty(); }
};

ParsedSteps parseSteps(std::string_view text);

}  // namespace story
