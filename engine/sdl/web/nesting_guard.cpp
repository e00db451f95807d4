/*
 * Estimates how deeply elements nest in one forward scan over the tags, building no tree. The
 * lowercased name of each tag picks its treatment: some names leave the depth alone, raw text is
 * skipped up to its end tag, and the others raise or lower a counter. The scan stops at the first
 * start tag that takes the counter past the limit.
 */
#include "engine/sdl/web/nesting_guard.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine::sdl::web {

namespace {

// Elements without content, and elements that the next sibling or the parent's end closes.
constexpr std::array<std::string_view, 30> kNeverNested = {
    "area",  "base",  "br",       "col",      "embed", "hr",  "img", "input",
    "link",  "meta",  "param",    "source",   "track", "wbr", "p",   "li",
    "dt",    "dd",    "option",   "optgroup", "tr",    "td",  "th",  "thead",
    "tbody", "tfoot", "colgroup", "rb",       "rt",    "rp"};

// Elements whose content is text up to their end tag.
constexpr std::array<std::string_view, 5> kRawText = {"script", "style", "textarea", "title",
                                                      "xmp"};

bool isOneOf(std::string_view name, auto& list) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

std::string lowered(std::string_view s) {
  std::string out(s);
  // The cast matters because std::tolower is undefined for negative values, which non-ASCII bytes
  // have where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Where "</name" next starts at or after `from` (any letter case), or npos.
size_t findEndTag(std::string_view html, std::string_view name, size_t from) {
  for (size_t i = html.find("</", from); i != std::string_view::npos; i = html.find("</", i + 2)) {
    if (lowered(html.substr(i + 2, name.size())) == name) return i;
  }
  return std::string_view::npos;
}

}  // namespace

// With maxDepth 2, "<div><p><b><i>" gives 11: div makes the depth 1, p is not counted, b makes it
// 2, and i would make it 3, so the result is the offset of "<i>", which is left out.
size_t readableLength(std::string_view html, int maxDepth) {
  int depth = 0;
  size_t i = 0;
  while ((i = html.find('<', i)) != std::string_view::npos) {
    if (html.substr(i, 4) == "<!--") {
      i = html.find("-->", i + 4);
      if (i == std::string_view::npos) break;
      // i rests on "-->", which holds no '<', so the next search moves past the comment.
      continue;
    }
    const bool closing = html.substr(i, 2) == "</";
    size_t nameEnd = i + (closing ? 2 : 1);
    const size_t nameStart = nameEnd;
    while (nameEnd < html.size() && (std::isalnum(static_cast<unsigned char>(html[nameEnd])) ||
                                     html[nameEnd] == '-' || html[nameEnd] == ':')) {
      ++nameEnd;
    }
    if (nameEnd == nameStart || !std::isalpha(static_cast<unsigned char>(html[nameStart]))) {
      // Not a tag, as in "a < b" or a doctype: only the '<' is passed over.
      ++i;
      continue;
    }
    const std::string name = lowered(html.substr(nameStart, nameEnd - nameStart));
    const size_t tagEnd = html.find('>', nameEnd);
    if (tagEnd == std::string_view::npos) break;
    if (closing) {
      if (!isOneOf(name, kNeverNested)) depth = std::max(0, depth - 1);
    } else if (isOneOf(name, kRawText)) {
      i = findEndTag(html, name, tagEnd + 1);
      if (i == std::string_view::npos) break;
      continue;
    } else if (!isOneOf(name, kNeverNested) && html[tagEnd - 1] != '/' && ++depth > maxDepth) {
      return i;
    }
    i = tagEnd + 1;
  }
  return html.size();
}

}  // namespace engine::sdl::web
