// The simulator's script language: one command a line; blank lines and lines starting with '#'
// are skipped. Coordinates are design points; times are seconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/input/events.h"

namespace sim {

enum class Op {
  Wait,
  Until,
  Tap,
  Down,
  Move,
  Up,
  Key,
  Press,
  Release,
  Background,
  Foreground,
  JavaPaused,
  JavaResumed,
  JavaCopied,
  WebStart,
  WebFinish,
  WebFail,
  Dump,
  Settings,
  Screenshot,
  Quit,
};

struct Command {
  Op op = Op::Quit;
  double seconds = 0;                           // wait, until
  engine::Vec2 point;                           // tap, down, move, up
  engine::KeyCode key = engine::KeyCode::Back;  // key, press, release
  std::string text;                             // java copied PATH, web URL, screenshot FILE
  bool operator==(const Command&) const = default;
};

// Longest wait, and largest coordinate, that a script may ask for.
constexpr double kMaxSeconds = 1e6;
constexpr double kMaxCoordinate = 1e6;

struct ParsedLine {
  std::optional<Command> command;  // none for a blank line or a comment
  std::string error;               // what is wrong with a bad line; empty otherwise
};

ParsedLine parseLine(std::string_view line);

}  // namespace sim
