// The simulator's script language: one command a line; blank lines and lines starting with '#'
// are skipped, and a '#' after a space starts a comment. Coordinates are design points; times
// are seconds.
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
  UntilScene,
  UntilNode,
  TapNode,
  ExpectScene,
  ExpectNode,
  ExpectPlayed,
  ExpectSilent,
  Names,
};

// A node by name: "NAME", or "NAME#K" for the K-th node of that name in drawing order.
struct NodeRef {
  std::string name;
  int index = 0;  // K; 0 when not given
  bool operator==(const NodeRef&) const = default;
};

// What `expect node` asks of the node besides being there.
struct NodeCheck {
  std::optional<bool> visible{};
  std::optional<std::string> text{};
  std::optional<engine::Vec2> pos{};  // in the parent's space
  double tolerance = 0.5;             // of each coordinate of pos
  std::optional<std::string> file{};
  bool operator==(const NodeCheck&) const = default;
};

struct Command {
  Op op = Op::Quit;
  // wait, until; the longest wait of until-scene and until-node; within S of expect played
  double seconds = 0;
  engine::Vec2 point;                           // tap, down, move, up
  engine::KeyCode key = engine::KeyCode::Back;  // key, press, release
  // java copied PATH, web URL, screenshot FILE, the scene of until-scene and expect scene, the
  // sound of expect played
  std::string text;
  NodeRef node;         // until-node, tap-node, expect node
  NodeCheck check;      // expect node
  bool within = false;  // expect played: seconds holds S
  bool on = false;      // names on
  bool operator==(const Command&) const = default;
};

// Longest wait, and largest coordinate, that a script may ask for.
constexpr double kMaxSeconds = 1e6;
constexpr double kMaxCoordinate = 1e6;
// How long until-scene and until-node wait at most when the script does not say.
constexpr double kDefaultUntilSeconds = 60;

struct ParsedLine {
  std::optional<Command> command;  // none for a blank line or a comment
  std::string error;               // what is wrong with a bad line; empty otherwise
};

ParsedLine parseLine(std::string_view line);

// The command written as a line that parses back to it (what `expect` events show). Times and
// coordinates are written with enough digits to read back the same value; a text (URL, path)
// must hold no line break.
std::string scriptLine(const Command& command);

}  // namespace sim
