// The story's words in its language (GlobalVar::language), read from the asset pack: the four
// narration lines of each page and the moral of the end scene. A missing file or line gives empty
// text and one log line.
#pragma once

#include <array>
#include <string>

namespace story {

std::array<std::string, 4> narrationLines(int page);
// Two lines with a line break between them.
std::string moral();
// The heading over the moral: "Pesan Moral", or "The Moral" in English.
std::string moralHeading();

}  // namespace story
