// How much of a page the HTML parser can be given safely. Its time grows with the square of how
// deeply elements nest, so a page (broken or hostile) that nests thousands deep would hold a
// fetching thread for minutes; such a page is read only up to where it nests too deep.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::sdl::web {

// Browsers stop nesting at this depth too.
constexpr int kMaxNesting = 512;

// The length of the start of `html` in which elements nest at most `maxDepth` deep, counted
// roughly from the tags: elements that close themselves (void ones, and those a sibling closes
// such as <p> and <li>) do not count, and neither do comments or script, style and text-area
// contents.
size_t readableLength(std::string_view html, int maxDepth = kMaxNesting);

}  // namespace engine::sdl::web
