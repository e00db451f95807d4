/*
 * Writes and reads the script that carries a session from the monkey to a replay. ReplayScript
 * puts the options header down first and then a line per command as the session goes; readScript
 * turns such a file back into options and commands, stopping at the first line it cannot accept.
 * simOptions and parseOptions are two halves of one format and have to change together.
 */
#include "tools/monkey/replay_script.h"

#include <charconv>
#include <sstream>

#include "tools/sim/script.h"

namespace monkey {

std::string simOptions(const ReplayOptions& o) {
  // The screen is written in whole numbers because parseOptions takes nothing else; a fraction is
  // cut off.
  return "--seed " + std::to_string(o.appSeed) + " --epoch " + std::to_string(o.epoch) +
         " --screen " + std::to_string(static_cast<int>(o.screen.width)) + "x" +
         std::to_string(static_cast<int>(o.screen.height));
}

namespace {

constexpr std::string_view kOptionsHeader = "# nolu-sim options: ";

template <typename T>
bool whole(const std::string& text, T& out) {
  // The end check rejects trailing text: "12a" yields 12 but stops before the end. So out may have
  // changed even when the result is false.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool parseOptions(const std::string& text, ReplayOptions& o) {
  std::istringstream words(text);
  std::string name, value;
  while (words >> name >> value) {
    if (name == "--seed") {
      if (!whole(value, o.appSeed)) return false;
    } else if (name == "--epoch") {
      if (!whole(value, o.epoch)) return false;
    } else if (name == "--screen") {
      // "2400x1080" splits at index 4 into 2400 and 1080.
      size_t x = value.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !whole(value.substr(0, x), w) ||
          !whole(value.substr(x + 1), h) || w <= 0 || h <= 0) {
        return false;
      }
      o.screen = {static_cast<float>(w), static_cast<float>(h)};
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<ReadScript> readScript(std::istream& in, std::string& error) {
  ReadScript script;
  bool header = false;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // Looked for before parseLine gets the line. A second header changes only the options it
    // names.
    if (text.rfind(kOptionsHeader, 0) == 0) {
      if (!parseOptions(text.substr(kOptionsHeader.size()), script.options)) {
        error = "line " + std::to_string(number) + ": bad options";
        return std::nullopt;
      }
      header = true;
      continue;
    }
    sim::ParsedLine line = sim::parseLine(text);
    if (!line.error.empty()) {
      error = "line " + std::to_string(number) + ": " + line.error;
      return std::nullopt;
    }
    // A line can parse without error and still hold no command.
    if (line.command) script.commands.push_back(*line.command);
  }
  if (!header) {
    error = "no line \"" + std::string(kOptionsHeader) + "...\"";
    return std::nullopt;
  }
  return script;
}

bool ReplayScript::open(const std::string& path, const std::string& title,
                        const ReplayOptions& options) {
  path_ = path;
  out_.open(path, std::ios::trunc);
  if (!out_) return false;
  out_ << "# " << title << '\n' << kOptionsHeader << simOptions(options) << '\n';
  out_.flush();
  return true;
}

void ReplayScript::add(const sim::Command& command) {
  // A session without a replay path never opens the file, and its commands are dropped here.
  if (!out_.is_open()) return;
  out_ << scriptLine(command) << '\n';
  out_.flush();
}

void ReplayScript::note(const std::string& text) {
  if (!out_.is_open()) return;
  out_ << "# " << text << '\n';
  out_.flush();
}

}  // namespace monkey
