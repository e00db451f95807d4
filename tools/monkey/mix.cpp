/*
 * Keeps the table of input kinds with their names and default weights, and turns weights into
 * random draws. A mix starts from the defaults, apply() changes some of them from text, and draw()
 * picks a kind with a chance of its weight over the sum of all. The weights and the distribution
 * built from them are two copies of the same facts, so whatever changes the first must rebuild the
 * second.
 */
#include "tools/monkey/mix.h"

#include <charconv>
#include <cmath>
#include <numeric>

namespace monkey {

namespace {

// The rows of the table must stand in the order of the enum, because kindName() uses the enum
// value as the row index.
struct KindInfo {
  Kind kind;
  const char* name;
  double weight;
};

// Mostly taps on what is on screen, with waits between them; the rarer kinds still come
// hundreds of times in a run of 20,000 events.
constexpr std::array<KindInfo, kKindCount> kKinds{{
    {Kind::Tap, "tap", 10},
    {Kind::Button, "button", 30},
    {Kind::Mash, "mash", 3},
    {Kind::Drag, "drag", 3},
    {Kind::ButtonDrag, "button-drag", 4},
    {Kind::Guide, "guide", 0.5},
    {Kind::Back, "back", 4},
    {Kind::Menu, "menu", 1},
    {Kind::OtherKey, "other", 1},
    {Kind::Background, "background", 1},
    {Kind::Foreground, "foreground", 1.5},
    {Kind::JavaPaused, "java-paused", 1},
    {Kind::JavaResumed, "java-resumed", 1.5},
    {Kind::JavaCopied, "java-copied", 0.3},
    {Kind::WebStart, "web-start", 1},
    {Kind::WebFinish, "web-finish", 1},
    {Kind::WebFail, "web-fail", 0.5},
    {Kind::Wait, "wait", 30},
    {Kind::Linger, "linger", 6},
    {Kind::Idle, "idle", 1},
}};

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

const char* kindName(Kind kind) { return kKinds[static_cast<size_t>(kind)].name; }

// Rests on the order of the enum: touches and keys come first and OtherKey is the last of them. A
// new kind has to go on the right side of it.
bool isTouchOrKey(Kind kind) { return kind <= Kind::OtherKey; }

Mix::Mix() {
  for (const KindInfo& info : kKinds) weights_[static_cast<size_t>(info.kind)] = info.weight;
  pick_ = std::discrete_distribution<size_t>(weights_.begin(), weights_.end());
}

bool Mix::apply(std::string_view mixText, std::string& error) {
  // Works on a copy, so text with a bad part leaves the mix as it was, even if earlier parts were
  // good.
  std::array<double, kKindCount> weights = weights_;
  while (!mixText.empty()) {
    size_t comma = mixText.find(',');
    std::string_view part = trimmed(mixText.substr(0, comma));
    mixText = comma == std::string_view::npos ? std::string_view() : mixText.substr(comma + 1);
    // Skips empty parts, so "tap=1,,back=2," is accepted and an empty text changes nothing.
    if (part.empty()) continue;
    size_t equals = part.find('=');
    if (equals == std::string_view::npos) {
      error = "'" + std::string(part) + "' is not name=weight";
      return false;
    }
    std::string_view name = trimmed(part.substr(0, equals));
    std::string_view number = trimmed(part.substr(equals + 1));
    double value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must fill the whole part: "3x" stops at the x and is refused. from_chars also
    // reads "inf" and "nan", hence the finite test.
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value) ||
        value < 0) {
      error = "the weight of '" + std::string(name) + "' is not a number >= 0";
      return false;
    }
    bool known = false;
    for (const KindInfo& info : kKinds) {
      if (name == info.name) {
        weights[static_cast<size_t>(info.kind)] = value;
        known = true;
      }
    }
    if (!known) {
      error = "no input kind '" + std::string(name) + "' (kinds: " + describe() + ")";
      return false;
    }
  }
  // A discrete distribution needs a sum above zero.
  if (std::accumulate(weights.begin(), weights.end(), 0.0) <= 0) {
    error = "every weight is zero";
    return false;
  }
  weights_ = weights;
  pick_ = std::discrete_distribution<size_t>(weights_.begin(), weights_.end());
  return true;
}

// The default weights add up to 101.3, so a button tap, at 30, comes in about 30% of draws.
Kind Mix::draw(std::mt19937_64& rng) { return static_cast<Kind>(pick_(rng)); }

std::string Mix::describe() const {
  std::string out;
  for (const KindInfo& info : kKinds) {
    if (!out.empty()) out += ',';
    char number[32];
    auto [end, ec] =
        std::to_chars(number, number + sizeof number, weights_[static_cast<size_t>(info.kind)]);
    // to_chars writes the shortest text that reads back as the same number, so the result can be
    // given to apply() again.
    out += std::string(info.name) + "=" + (ec == std::errc() ? std::string(number, end) : "?");
  }
  return out;
}

}  // namespace monkey
