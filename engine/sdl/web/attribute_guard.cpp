#include "engine/sdl/web/attribute_guard.h"

#include <cctype>

namespace engine::sdl::web {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// How often the pass looks at the cancel flag, in bytes.
constexpr size_t kCancelCheckBytes = 1 << 16;

// Reads one start tag from `at` (just after its name) to its end, as the HTML tokenizer splits
// it: attributes are names up to a blank, "/", ">" or "=", each with an optional value that is
// quoted or runs to a blank or ">". Copies the first `maxAttributes` to `out`; returns where the
// tag ends (after its ">", or the end of the page).
size_t copyTagRest(std::string_view html, size_t at, size_t maxAttributes, std::string& out) {
  size_t attributes = 0;
  while (at < html.size()) {
    const size_t gapStart = at;
    while (at < html.size() && (isBlank(html[at]) || html[at] == '/')) ++at;
    if (at >= html.size()) break;
    if (html[at] == '>') {
      out.append(html.substr(gapStart, at + 1 - gapStart));
      return at + 1;
    }
    size_t end = at + 1;  // a name may start with "="
    while (end < html.size() && !isBlank(html[end]) && html[end] != '/' && html[end] != '>' &&
           html[end] != '=') {
      ++end;
    }
    size_t look = end;
    while (look < html.size() && isBlank(html[look])) ++look;
    if (look < html.size() && html[look] == '=') {
      ++look;
      while (look < html.size() && isBlank(html[look])) ++look;
      if (look < html.size() && (html[look] == '"' || html[look] == '\'')) {
        const size_t close = html.find(html[look], look + 1);
        end = close == std::string_view::npos ? html.size() : close + 1;
      } else {
        end = look;
        while (end < html.size() && !isBlank(html[end]) && html[end] != '>') ++end;
      }
    }
    if (++attributes <= maxAttributes) out.append(html.substr(gapStart, end - gapStart));
    at = end;
  }
  out.append(html.substr(std::min(at, html.size())));
  return html.size();
}

}  // namespace

std::string withBoundedAttributes(std::string_view html, const std::atomic<bool>& cancelled,
                                  size_t maxAttributes) {
  std::string out;
  out.reserve(html.size());
  size_t at = 0;
  size_t nextCheck = 0;
  while (at < html.size()) {
    if (at >= nextCheck) {
      if (cancelled.load()) return {};
      nextCheck = at + kCancelCheckBytes;
    }
    const size_t open = html.find('<', at);
    if (open == std::string_view::npos || open + 1 >= html.size() || !isLetter(html[open + 1])) {
      const size_t upTo = open == std::string_view::npos ? html.size() : open + 1;
      out.append(html.substr(at, upTo - at));
      at = upTo;
      continue;
    }
    size_t nameEnd = open + 1;
    while (nameEnd < html.size() && !isBlank(html[nameEnd]) && html[nameEnd] != '/' &&
           html[nameEnd] != '>') {
      ++nameEnd;
    }
    out.append(html.substr(at, nameEnd - at));
    at = copyTagRest(html, nameEnd, maxAttributes, out);
  }
  return out;
}

}  // namespace engine::sdl::web
