/*
 * Writes a page's parts as text, one line each in the order given, and hashes that text. The
 * digests in the catalogue depend on each character of the format, so changing the wording here
 * means new digests for the pages.
 */
#include "layout_digest.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace story_test {

std::string layoutText(const std::vector<story::Part>& parts) {
  std::string text;
  for (const story::Part& part : parts) {
    const story::AtCreation& at = part.atCreation;
    char line[256];
    std::snprintf(line, sizeof line, "%s at (%g, %g) anchor (%g, %g) turned %g opacity %d",
                  part.name.c_str(), part.position.x, part.position.y, part.anchor.x, part.anchor.y,
                  at.rotation, at.opacity);
    text += line;
    if (at.mirrored) text += " mirrored";
    if (at.sheet) {
      std::snprintf(line, sizeof line, " sheet %gx%g%s", at.sheet->cellWidth, at.sheet->cellHeight,
                    at.sheet->flapsFromCreation ? " flapping" : "");
      text += line;
    }
    text += "\n";
  }
  return text;
}

std::string digestOf(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  // Sixteen digits, padded with zeros to a fixed length, and the closing null.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, hash);
  return hex;
}

}  // namespace story_test
