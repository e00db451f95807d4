/*
 * Turns the words of the command line into options in one pass from left to right, and stops at
 * the first bad one with a message. Flags are dealt with first; any other option gets its value
 * from the same word or the next, and that value is then checked by the helpers here or by the mix
 * and visit parsers. The caller has to look at the error before the options, which by then hold
 * whatever came before the bad word.
 */
#include "tools/monkey/monkey_options.h"

#include <charconv>

namespace monkey {

namespace {

// True only if the whole text is one number that fits T: "", "12x", " 5" and a value out of range
// all fail, as does "-1" for the unsigned seed. On failure out may still have been written, as
// "12x" leaves 12 there.
template <typename T>
bool whole(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" is no number. Both sides must be from 16 to 16384, and out is written only on success.
bool screenSize(const std::string& text, engine::Size& out) {
  size_t x = text.find('x');
  int w = 0, h = 0;
  if (x == std::string::npos || !whole(text.substr(0, x), w) || !whole(text.substr(x + 1), h) ||
      w < 16 || h < 16 || w > 16384 || h > 16384) {
    return false;
  }
  out = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

}  // namespace

// The defaults in brackets are plain text and have to be kept in step with MonkeyOptions, such as
// 10000 events and seed 1.
const char* monkeyUsage() {
  return "usage: nolu-monkey [--events N] [--seed S] [--assets DIR|ZIP]... [--data DIR]\n"
         "                   [--out DIR] [--screen WxH] [--mix NAME=WEIGHT,...]\n"
         "                   [--visit WHERE,...] [--trace FILE] [--keep]\n"
         "       nolu-monkey --replay FILE [--assets DIR] [--trace FILE]\n"
         "  --events N    commands to send in all, over as many launches as it takes (10000)\n"
         "  --seed S      seed of the input stream; a seed gives the same run every time (1)\n"
         "  --assets DIR  the packaged files, a folder or a zip (default: the asset pack of the\n"
         "                build); several: the first holding a file wins\n"
         "  --data DIR    the writable folder, kept between launches (default: a temporary one)\n"
         "  --out DIR     where the replay scripts go (.)\n"
         "  --screen WxH  the device screen (default: one drawn for each launch)\n"
         "  --mix WEIGHTS weights of input kinds, e.g. back=20,idle=0; nolu-monkey --help-mix\n"
         "                lists them with their defaults\n"
         "  --visit WHERE where guided input (the mix's guide) goes from the main menu's home\n"
         "                panel, one drawn each time: game1 .. game4, page1-read-to-me ..\n"
         "                page12-read-to-me, page1-read-by-myself .. page12-read-by-myself\n"
         "  --trace FILE  the trace of every launch as JSON Lines\n"
         "  --keep        keep the replay scripts when nothing went wrong\n"
         "  --replay FILE run a replay script (with its .settings.json, if any) in place of\n"
         "                random input, checking the same invariants\n"
         "On a fault (a broken invariant, a crash, a sanitizer report) it stops, names the seed\n"
         "and the event, and leaves the replay script (a nolu-sim script) in --out. Exit status:\n"
         "0 no fault, 1 a fault, 2 a bad command line.\n";
}

ParsedMonkeyOptions parseMonkeyOptions(const std::vector<std::string>& args) {
  ParsedMonkeyOptions parsed;
  MonkeyOptions& o = parsed.options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Cuts at the first '=' only, so that "--mix=tap=5,back=2" yields the name "--mix" and the
    // value "tap=5,back=2".
    if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // Flags are handled before a value is looked for, so they do not swallow the word after them.
    if (name == "--help" || name == "-h") {
      o.help = true;
      continue;
    }
    if (name == "--help-mix") {
      o.helpMix = true;
      continue;
    }
    if (name == "--keep") {
      o.keep = true;
      continue;
    }
    std::string value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size()) {
      // Takes the next word as it stands, and moves past it so that the loop does not read it as
      // an option.
      value = args[++i];
    } else {
      parsed.error = name + " needs a value";
      return parsed;
    }
    bool good = true;
    if (name == "--events") {
      good = whole(value, o.events) && o.events > 0;
    } else if (name == "--seed") {
      good = whole(value, o.seed);
    } else if (name == "--assets") {
      // Repeats add up here, in the order given, which is the order of precedence. A repeated
      // --data, --out or --trace keeps the last value instead.
      o.assets.push_back(value);
    } else if (name == "--data") {
      o.dataDir = value;
    } else if (name == "--out") {
      o.outDir = value;
    } else if (name == "--screen") {
      // Parsed into a local first, so the option stays unset, meaning a screen drawn for each
      // launch, unless the size is good.
      engine::Size size;
      good = screenSize(value, size);
      if (good) o.screen = size;
    } else if (name == "--mix") {
      std::string why;
      // Applied to the mix as it stands, so several --mix options build on one another. The
      // parser's own message says more than the general one below, so it is returned at once.
      if (!o.mix.apply(value, why)) {
        parsed.error = "--mix: " + why;
        return parsed;
      }
    } else if (name == "--visit") {
      std::string why;
      if (!parseVisits(value, o.visits, why)) {
        parsed.error = "--visit: " + why;
        return parsed;
      }
    } else if (name == "--replay") {
      o.replay = value;
    } else if (name == "--trace") {
      o.trace = value;
    } else {
      parsed.error = "unknown option " + name;
      return parsed;
    }
    if (!good) {
      parsed.error = "bad value for " + name + ": '" + value + "'";
      return parsed;
    }
  }
  // Added after the loop and only when no --assets was given, so a given folder replaces the
  // default rather than being searched ahead of it.
  if (o.assets.empty()) o.assets.emplace_back(NOLU_DEFAULT_ASSET_DIR);
  return parsed;
}

}  // namespace monkey
