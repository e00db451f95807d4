/*
 * Turns the command line into SimOptions, or into one error message for the first word that is
 * wrong. parseOptions goes through the words from left to right, splits off a value after '=', and
 * looks the name up among the flags and then among the setters. A setter checks and stores its
 * value and returns an empty string when it is good. Options read before an error stay set, so
 * callers must look at the error first.
 */
#include "tools/sim/options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#ifndef NOLU_DEFAULT_ASSET_DIR
#define NOLU_DEFAULT_ASSET_DIR "assets"
#endif

namespace sim {

namespace {

constexpr int kMaxScreenSide = 16384;
constexpr double kMaxTime = 1e9;

template <typename T>
bool integer(const std::string& text, T& out) {
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(text.data(), last, out);
  // from_chars stops at the first character that does not fit, so the end is checked too: "12x"
  // yields 12 but is refused for the x. A minus sign is read for signed types only, so --epoch
  // takes -5 and --seed does not.
  return error == std::errc() && end == last && !text.empty();
}

bool screenSize(const std::string& text, engine::Size& out) {
  // Splits at the first x: "1024x768" gives 1024 and 768, while "1024x768x2" fails because "768x2"
  // is not a whole number.
  size_t x = text.find('x');
  int w = 0, h = 0;
  if (x == std::string::npos || !integer(text.substr(0, x), w) || !integer(text.substr(x + 1), h)) {
    return false;
  }
  // The limit itself is allowed: 16384x1 passes, 16385x1 does not.
  if (w <= 0 || h <= 0 || w > kMaxScreenSide || h > kMaxScreenSide) return false;
  out = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

bool seconds(const std::string& text, double& out) {
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(text.data(), last, out);
  // The range test also refuses "nan", which from_chars can read but which fails every comparison,
  // and "inf", which is above the limit.
  return error == std::errc() && end == last && !text.empty() && out >= 0 && out <= kMaxTime;
}

using Setter = std::function<std::string(SimOptions&, const std::string&)>;

const std::map<std::string, Setter>& setters() {
  static const std::map<std::string, Setter> kSetters = {
      {"--assets",
       [](SimOptions& o, const std::string& v) {
         // Repeated folders add up in the order given; for the other options here the last value
         // wins.
         o.assets.push_back(v);
         return std::string();
       }},
      {"--data",
       [](SimOptions& o, const std::string& v) {
         o.dataDir = v;
         return std::string();
       }},
      {"--screen",
       [](SimOptions& o, const std::string& v) {
         return screenSize(v, o.screen) ? std::string()
                                        : "--screen takes WxH in pixels, e.g. 1024x768";
       }},
      {"--epoch",
       [](SimOptions& o, const std::string& v) {
         return integer(v, o.epoch) ? std::string() : "--epoch takes whole seconds since 1970";
       }},
      {"--seed",
       [](SimOptions& o, const std::string& v) {
         return integer(v, o.seed) ? std::string() : "--seed takes a whole number >= 0";
       }},
      {"--script",
       [](SimOptions& o, const std::string& v) {
         o.script = v;
         return std::string();
       }},
      {"--trace",
       [](SimOptions& o, const std::string& v) {
         o.trace = v;
         return std::string();
       }},
      {"--max-time",
       [](SimOptions& o, const std::string& v) {
         // Read into a local first, so a bad value leaves maxTime as it was.
         double s = 0;
         if (!seconds(v, s)) return std::string("--max-time takes seconds from 0 to 1e9");
         o.maxTime = s;
         return std::string();
       }},
  };
  return kSetters;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Only words beginning with -- are split, and at the first '=': "--data=a=b" gives the name
    // --data and the value "a=b".
    if (size_t eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    static const std::map<std::string, bool SimOptions::*> kFlags = {
        {"--help", &SimOptions::help},
        {"-h", &SimOptions::help},
        {"--version", &SimOptions::version},
        {"--pretty", &SimOptions::pretty},
        {"--show-names", &SimOptions::showNames}};
    if (auto flag = kFlags.find(name); flag != kFlags.end()) {
      // An empty value counts as one, so "--pretty=" is refused.
      if (value) {
        parsed.error = name + " takes no value";
        return parsed;
      }
      parsed.options.*flag->second = true;
      continue;
    }
    auto setter = setters().find(name);
    if (setter == setters().end()) {
      parsed.error = "unknown option '" + name + "'";
      return parsed;
    }
    if (!value) {
      if (i + 1 == args.size()) {
        parsed.error = name + " needs a value";
        return parsed;
      }
      // The next word is the value whatever it looks like, and stepping i past it keeps the loop
      // from reading it as an option.
      value = args[++i];
    }
    parsed.error = setter->second(parsed.options, *value);
    if (!parsed.error.empty()) return parsed;
  }
  // The default is used only when no --assets was given; it is not searched behind the given ones.
  if (parsed.options.assets.empty()) parsed.options.assets.emplace_back(NOLU_DEFAULT_ASSET_DIR);
  return parsed;
}

const char* usage() {
  return "usage: nolu-sim [--assets DIR|ZIP]... [--data DIR] [--screen WxH] [--epoch SECONDS]\n"
         "                [--seed N] [--script FILE|-] [--trace FILE|-] [--max-time SECONDS]\n"
         "                [--pretty] [--show-names] [--version] [--help]\n"
         "--assets may be given several times: the first folder or zip holding a file wins.\n"
         "Runs the application on the headless backend with a virtual clock, reading script\n"
         "commands (one a line) and writing the trace as JSON Lines (--pretty: indented).\n"
         "--show-names draws node names and hit rectangles on every screenshot.\n"
         "Exit status: 0 the script ran to its end or the application ended, 1 the application\n"
         "did not start, 2 bad command line, 3 bad script line, 4 an expectation failed.\n";
}

}  // namespace sim
