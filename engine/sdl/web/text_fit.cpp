#include "engine/sdl/web/text_fit.h"

#include <vector>

namespace engine::sdl::web {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";

// Byte offsets at which a UTF-8 character starts, and the end.
std::vector<size_t> characterBoundaries(const std::string& text) {
  std::vector<size_t> cuts;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) cuts.push_back(i);
  }
  cuts.push_back(text.size());
  return cuts;
}

}  // namespace

std::string fitText(const std::string& text, float maxWidth,
                    const std::function<float(const std::string&)>& widthOf) {
  if (widthOf(text) <= maxWidth) return text;
  const std::vector<size_t> cuts = characterBoundaries(text);
  // Text grows wider with every character: search for the most characters that fit.
  size_t low = 0, high = cuts.size() - 1;
  while (low < high) {
    const size_t mid = (low + high + 1) / 2;
    if (widthOf(text.substr(0, cuts[mid]) + kEllipsis) <= maxWidth) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  std::string out = text.substr(0, cuts[low]);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out + kEllipsis;
}

}  // namespace engine::sdl::web
