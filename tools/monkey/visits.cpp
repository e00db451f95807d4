/*
 * Turns a comma-separated list of place names into visits. parseVisits cuts out one name at a
 * time, parseVisit recognises its form, and numberIn checks the number in it; one bad name rejects
 * the whole list.
 */
#include "tools/monkey/visits.h"

#include <charconv>
#include <optional>

namespace monkey {

namespace {

// The error message in parseVisits spells out both bounds, so it has to change with them.
constexpr int kGames = 4;
constexpr int kPages = 12;
constexpr std::string_view kReadToMe = "-read-to-me";
constexpr std::string_view kReadByMyself = "-read-by-myself";

std::optional<int> numberIn(std::string_view text, int highest) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text has to be a number in range: with highest 12, "4" gives 4, while "", "4x", "0"
  // and "13" give null.
  if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > highest) {
    return std::nullopt;
  }
  return n;
}

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::optional<Visit> parseVisit(std::string_view name) {
  if (name.starts_with("game")) {
    std::optional<int> n = numberIn(name.substr(4), kGames);
    if (!n) return std::nullopt;
    return Visit{Visit::Place::Game, *n, false};
  }
  if (!name.starts_with("page")) return std::nullopt;
  const bool toMe = endsWith(name, kReadToMe);
  if (!toMe && !endsWith(name, kReadByMyself)) return std::nullopt;
  std::string_view number = name.substr(4);
  // "page4-read-to-me" has become "4-read-to-me", and without its 11-character tail leaves "4".
  number.remove_suffix(toMe ? kReadToMe.size() : kReadByMyself.size());
  std::optional<int> n = numberIn(number, kPages);
  if (!n) return std::nullopt;
  return Visit{Visit::Place::Page, *n, toMe};
}

}  // namespace

bool parseVisits(std::string_view text, std::vector<Visit>& out, std::string& error) {
  std::vector<Visit> visits;
  while (!text.empty()) {
    size_t comma = text.find(',');
    std::string_view name = text.substr(0, comma);
    // After "game2," nothing is left, so a comma at the end is accepted; an empty name before a
    // comma is an error.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    std::optional<Visit> visit = parseVisit(name);
    if (!visit) {
      error = "'" + std::string(name) +
              "' is no place to visit (game1 .. game4, page1-read-to-me .. "
              "page12-read-by-myself)";
      return false;
    }
    visits.push_back(*visit);
  }
  if (visits.empty()) {
    error = "no place to visit";
    return false;
  }
  // Assigned only on success, so a failed parse leaves the caller's list as it was.
  out = std::move(visits);
  return true;
}

}  // namespace monkey
