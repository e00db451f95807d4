// The script parser: good lines become commands, bad lines name what is wrong.
#include "tools/sim/script.h"

#include <gtest/gtest.h>

namespace {

using engine::KeyCode;
using sim::Command;
using sim::Op;
using sim::parseLine;

Command cmd(Op op) {
  Command c;
  c.op = op;
  return c;
}
Command timed(Op op, double s) {
  Command c = cmd(op);
  c.seconds = s;
  return c;
}
Command at(Op op, float x, float y) {
  Command c = cmd(op);
  c.point = {x, y};
  return c;
}
Command keyed(Op op, KeyCode k) {
  Command c = cmd(op);
  c.key = k;
  return c;
}
Command texted(Op op, const std::string& text) {
  Command c = cmd(op);
  c.text = text;
  return c;
}

TEST(ScriptParser, GoodLinesBecomeCommands) {
  const std::vector<std::pair<std::string, Command>> cases = {
      {"wait 1.5", timed(Op::Wait, 1.5)},
      {"  wait\t0  ", timed(Op::Wait, 0)},
      {"wait 1e-3", timed(Op::Wait, 0.001)},
      {"until 12", timed(Op::Until, 12)},
      {"tap 512 384", at(Op::Tap, 512, 384)},
      {"tap -10 800.5", at(Op::Tap, -10, 800.5f)},
      {"down 1 2", at(Op::Down, 1, 2)},
      {"move 3 4", at(Op::Move, 3, 4)},
      {"up 5 6\r", at(Op::Up, 5, 6)},
      {"key back", keyed(Op::Key, KeyCode::Back)},
      {"press menu", keyed(Op::Press, KeyCode::Menu)},
      {"release other", keyed(Op::Release, KeyCode::Other)},
      {"background", cmd(Op::Background)},
      {"foreground", cmd(Op::Foreground)},
      {"java paused", cmd(Op::JavaPaused)},
      {"java resumed", cmd(Op::JavaResumed)},
      {"java copied /sdcard/Pictures/my shot.png",
       texted(Op::JavaCopied, "/sdcard/Pictures/my shot.png")},
      {"web start https://example.test/brand/nolu?lang=id#top",
       texted(Op::WebStart, "https://example.test/brand/nolu?lang=id#top")},
      {"web finish  a b ", texted(Op::WebFinish, "a b")},
      {"web fail x", texted(Op::WebFail, "x")},
      {"dump", cmd(Op::Dump)},
      {"settings", cmd(Op::Settings)},
      {"screenshot out/tour/01 menu.png", texted(Op::Screenshot, "out/tour/01 menu.png")},
      {"quit", cmd(Op::Quit)},
  };
  for (const auto& [line, expected] : cases) {
    sim::ParsedLine parsed = parseLine(line);
    EXPECT_EQ(parsed.error, "") << line;
    ASSERT_TRUE(parsed.command.has_value()) << line;
    EXPECT_TRUE(*parsed.command == expected) << line;
  }
}

TEST(ScriptParser, BlankLinesAndCommentsAreSkipped) {
  for (const char* line : {"", "   ", "\t\r", "# a comment", "   # indented comment", "#wait x"}) {
    sim::ParsedLine parsed = parseLine(line);
    EXPECT_FALSE(parsed.command.has_value()) << line;
    EXPECT_EQ(parsed.error, "") << line;
  }
}

TEST(ScriptParser, BadLinesSayWhatIsWrong) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"jump 1", "unknown command 'jump'"},
      {"Wait 1", "unknown command 'Wait'"},
      {"wait", "wait takes one number of seconds"},
      {"wait 1 2", "wait takes one number of seconds"},
      {"wait abc", "'abc' is not a number of seconds"},
      {"wait 1s", "'1s' is not a number of seconds"},
      {"wait nan", "'nan' is not a number of seconds"},
      {"wait inf", "'inf' is not a number of seconds"},
      {"wait -1", "seconds cannot be negative"},
      {"until 1e7", "at most"},
      {"tap 1", "tap takes two numbers: X Y"},
      {"tap 1 2 3", "tap takes two numbers: X Y"},
      {"tap 1 y", "'y' is not a number"},
      {"move x 1", "'x' is not a number"},
      {"down 1e9 0", "coordinates lie within"},
      {"tap 10 20 # the button", "tap takes two numbers"},
      {"key", "key takes one key: back, menu or other"},
      {"key home", "key takes one key: back, menu or other"},
      {"press back menu", "press takes one key"},
      {"background now", "background takes no arguments"},
      {"quit please", "quit takes no arguments"},
      {"java", "java takes paused, resumed or copied PATH"},
      {"java stopped", "java takes paused, resumed or copied PATH"},
      {"java paused x", "java paused takes nothing more"},
      {"java copied", "java copied needs the path of the copied file"},
      {"web", "web takes start, finish or fail, then a URL"},
      {"web load x", "web takes start, finish or fail, then a URL"},
      {"web finish", "web finish needs a URL"},
      {"screenshot", "screenshot needs a file name"},
  };
  for (const auto& [line, message] : cases) {
    sim::ParsedLine parsed = parseLine(line);
    EXPECT_FALSE(parsed.command.has_value()) << line;
    EXPECT_NE(parsed.error.find(message), std::string::npos) << line << " gave: " << parsed.error;
  }
}

}  // namespace
