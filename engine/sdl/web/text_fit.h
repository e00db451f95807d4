// Shortens a line of text with an ellipsis until it fits a width.
#pragma once

#include <functional>
#include <string>

namespace engine::sdl::web {

// The text itself when it fits; else its longest start (cut between characters, never inside
// one) followed by "…" that fits; "…" alone when nothing more does.
std::string fitText(const std::string& text, float maxWidth,
                    const std::function<float(const std::string&)>& widthOf);

}  // namespace engine::sdl::web
