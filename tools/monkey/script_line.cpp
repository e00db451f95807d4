/*
 * Turns a command back into script text, choosing the words by its op and reading only the fields
 * that op needs: a point, a key, a number of seconds or a text. The result has to stay in step
 * with what sim::parseLine accepts, so a change to the script language touches this code too.
 */
#include "tools/monkey/script_line.h"

#include <charconv>

namespace monkey {

namespace {

// Shortest text that reads back as the same value.
template <typename T>
std::string number(T value) {
  // The shortest form of a double takes at most 24 characters, so 64 leave room. to_chars ignores
  // the locale and writes 2.0 as "2".
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string point(const char* name, engine::Vec2 p) {
  return std::string(name) + " " + number(p.x) + " " + number(p.y);
}

}  // namespace

std::string scriptLine(const sim::Command& c) {
  using sim::Op;
  switch (c.op) {
    case Op::Wait:
      return "wait " + number(c.seconds);
    case Op::Until:
      return "until " + number(c.seconds);
    case Op::Tap:
      return point("tap", c.point);
    case Op::Down:
      return point("down", c.point);
    case Op::Move:
      return point("move", c.point);
    case Op::Up:
      return point("up", c.point);
    case Op::Key:
      return std::string("key ") + engine::keyName(c.key);
    case Op::Press:
      return std::string("press ") + engine::keyName(c.key);
    case Op::Release:
      return std::string("release ") + engine::keyName(c.key);
    case Op::Background:
      return "background";
    case Op::Foreground:
      return "foreground";
    case Op::JavaPaused:
      return "java paused";
    case Op::JavaResumed:
      return "java resumed";
    case Op::JavaCopied:
      return "java copied " + c.text;
    case Op::WebStart:
      return "web start " + c.text;
    case Op::WebFinish:
      return "web finish " + c.text;
    case Op::WebFail:
      return "web fail " + c.text;
    case Op::Dump:
      return "dump";
    case Op::Settings:
      return "settings";
    case Op::Screenshot:
      return "screenshot " + c.text;
    case Op::Quit:
      return "quit";
  }
  // Reached only by a value outside the cases above. With no default label, a compiler can warn
  // about an op that was left out.
  return "quit";
}

}  // namespace monkey
