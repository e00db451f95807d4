/*
 * Turns a day's counters into one line of text and back, and merges two records of a day. Writing
 * clamps each number into its range, while reading refuses the whole text at the first number
 * outside it. Fields are split at semicolons and then at commas, so their order in toText and
 * fromText has to match for stored days to stay readable.
 */
#include "services/progress/day_record.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

namespace progress {
namespace {

// Day numbers of five digits at most: up to the year 2243.
constexpr int kMaxDay = 99999;

int bounded(long long value, int limit) {
  return static_cast<int>(std::clamp<long long>(value, 0, limit));
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    // At the last part end is npos, and substr cuts the oversized length at the end of the text.
    // Empty parts are kept: "7,,9" gives three, so number() refuses the gap instead of the 9
    // moving up.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A whole number of digits only, within 0..limit.
std::optional<int> number(std::string_view text, int limit) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a minus sign and stops at the first foreign character: "-5" fails on its
  // value, "12x" because end falls short of the text.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > limit) {
    return std::nullopt;
  }
  return value;
}

// count numbers separated by commas, each within 0..limit.
bool numbers(std::string_view text, int limit, int* out, size_t count) {
  auto parts = split(text, ',');
  if (parts.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    auto value = number(parts[i], limit);
    if (!value) return false;
    out[i] = *value;
  }
  return true;
}

}  // namespace

bool DayRecord::empty() const {
  DayRecord none;
  // The day is copied over so that it does not count: a dated record without activity is empty.
  none.day = day;
  return *this == none;
}

void DayRecord::add(const DayRecord& more) {
  auto sum = [](int a, int b) { return bounded(static_cast<long long>(a) + b, kMaxCount); };
  for (size_t m = 0; m < 2; ++m) {
    pagesOpened[m] = sum(pagesOpened[m], more.pagesOpened[m]);
    pagesRead[m] = sum(pagesRead[m], more.pagesRead[m]);
  }
  seconds = bounded(static_cast<long long>(seconds) + more.seconds, kSecondsPerDay);
  for (size_t g = 0; g < games.size(); ++g) {
    games[g].plays = sum(games[g].plays, more.games[g].plays);
    games[g].stars = sum(games[g].stars, more.games[g].stars);
    games[g].bestScore = std::max(games[g].bestScore, bounded(more.games[g].bestScore, kMaxCount));
  }
}

// The longest result has 91 characters, within kMaxTextLength: 5 for the day, 10 for each pair of
// page counts, 6 for the seconds and 15 for each of the four games.
std::string toText(const DayRecord& r) {
  auto count = [](int v) { return std::to_string(bounded(v, kMaxCount)); };
  std::string text = std::to_string(bounded(r.day, kMaxDay));
  text += ';' + count(r.pagesOpened[0]) + ',' + count(r.pagesOpened[1]);
  text += ';' + count(r.pagesRead[0]) + ',' + count(r.pagesRead[1]);
  text += ';' + std::to_string(bounded(r.seconds, kSecondsPerDay));
  for (const GameDay& g : r.games) {
    text += ';' + count(g.plays) + ',' + count(g.stars) + ',' + count(g.bestScore);
  }
  return text;
}

std::optional<DayRecord> fromText(const std::string& text) {
  if (text.size() > kMaxTextLength) return std::nullopt;
  auto fields = split(text, ';');
  if (fields.size() != 4 + kGames) return std::nullopt;
  DayRecord r;
  auto day = number(fields[0], kMaxDay);
  auto seconds = number(fields[3], kSecondsPerDay);
  if (!day || !seconds || !numbers(fields[1], kMaxCount, r.pagesOpened.data(), 2) ||
      !numbers(fields[2], kMaxCount, r.pagesRead.data(), 2)) {
    return std::nullopt;
  }
  r.day = *day;
  r.seconds = *seconds;
  for (int g = 0; g < kGames; ++g) {
    int values[3];
    if (!numbers(fields[4 + g], kMaxCount, values, 3)) return std::nullopt;
    r.games[g] = {values[0], values[1], values[2]};
  }
  return r;
}

}  // namespace progress
