// Commands written back as the lines that parse to them.
#include "tools/sim/script.h"
#include "tools/sim/script_words.h"

namespace sim {

namespace {

std::string point(const char* name, engine::Vec2 p) {
  return std::string(name) + " " + numberText(p.x) + " " + numberText(p.y);
}

// The #K goes outside the quotes, where nodeRef looks for it: the second node named "a b" is
// written "a b"#2. A name that itself holds a '#' is quoted, so it reads back as a whole name and
// not as a name with a number.
std::string node(const NodeRef& ref) {
  return quoteIfNeeded(ref.name) + (ref.index > 0 ? "#" + std::to_string(ref.index) : "");
}

// Leaves out the default wait, which parseUntil fills in again when a line has no S. Any other
// value comes with its leading space: 5 gives " 5".
std::string longest(double seconds) {
  return seconds == kDefaultUntilSeconds ? std::string() : " " + numberText(seconds);
}

// Properties come out in one fixed order whatever the order in the script. NodeCheckReader takes
// them in any order, so the line still parses to an equal check.
std::string nodeCheck(const Command& c) {
  std::string line = "expect node " + node(c.node);
  const NodeCheck& check = c.check;
  if (check.visible) line += *check.visible ? " visible" : " hidden";
  if (check.text) line += " text " + quoteIfNeeded(*check.text);
  if (check.pos) {
    line += " " + point("pos", *check.pos);
    // Written only after a pos, the one place where the parser reads a tolerance.
    if (check.tolerance != NodeCheck().tolerance) line += " " + numberText(check.tolerance);
  }
  if (check.file) line += " file " + quoteIfNeeded(*check.file);
  return line;
}

}  // namespace

// The result has no line break at its end. The names and sounds of the check commands are quoted
// when needed, while java, web and screenshot write their text bare, because parseLine takes the
// rest of the line for those and does not undo quotes.
std::string scriptLine(const Command& c) {
  switch (c.op) {
    case Op::Wait:
      return "wait " + numberText(c.seconds);
    case Op::Until:
      return "until " + numberText(c.seconds);
    case Op::Tap:
      return point("tap", c.point);
    case Op::Down:
      return point("down", c.point);
    case Op::Move:
      return point("move", c.point);
    case Op::Up:
      return point("up", c.point);
    case Op::Key:
      // Reads back only if keyName gives the words that keyNamed accepts.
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
    case Op::UntilScene:
      return "until-scene " + quoteIfNeeded(c.text) + longest(c.seconds);
    case Op::UntilNode:
      return "until-node " + node(c.node) + longest(c.seconds);
    case Op::TapNode:
      return "tap-node " + node(c.node);
    case Op::ExpectScene:
      return "expect scene " + quoteIfNeeded(c.text);
    case Op::ExpectNode:
      return nodeCheck(c);
    case Op::ExpectPlayed:
      // The flag decides and not the value, so a limit of 0 is written too.
      return "expect played " + quoteIfNeeded(c.text) +
             (c.within ? " within " + numberText(c.seconds) : std::string());
    case Op::ExpectSilent:
      return "expect silent";
    case Op::Names:
      return c.on ? "names on" : "names off";
  }
  // Each Op has a case that returns, so only a value outside the enum gets here.
  return "quit";
}

}  // namespace sim
