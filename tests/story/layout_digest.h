// A page's parts as text, one line each in adding order, and a digest of that text. The catalogue
// below fixes each page's layout by its digest: a change to any picture, position, anchor or
// setting in a page's table shows, and the test prints the page's text to compare.
#pragma once

#include <string>
#include <vector>

#include "scenes/story/page/catalogue.h"

namespace story_test {

std::string layoutText(const std::vector<story::Part>& parts);
// FNV-1a, 64 bits, in hexadecimal.
std::string digestOf(const std::string& text);

}  // namespace story_test
