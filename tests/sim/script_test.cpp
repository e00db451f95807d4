// The script parser: good lines become commands, bad lines name what is wrong.
#include "tools/sim/script.h"

#include <gtest/gtest.h>

namespace {

using engine::KeyCode;
using sim::Command;
using sim::Op;
using sim::parseLine;

// Fields other than op keep the defaults of Command. The helpers below start from this and set
// only what their kind of line carries, so an expected value also states what the parser should
// leave alone.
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
// The one text field serves many commands: it holds a path, a URL, a scene's class or a sound
// file, depending on op.
Command texted(Op op, const std::string& text) {
  Command c = cmd(op);
  c.text = text;
  return c;
}

TEST(ScriptParser, GoodLinesBecomeCommands) {
  // Some rows stand for a rule of the syntax: blanks and tabs around words are ignored, a carriage
  // return at the end is dropped, and a path or URL runs to the end of the line with its inner
  // blanks. "web finish  a b " therefore gives "a b", and the #top of a URL is not taken for a
  // comment.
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
    // The command is dereferenced next, which an empty optional does not allow, so a failure here
    // has to leave the test instead of going on.
    ASSERT_TRUE(parsed.command.has_value()) << line;
    EXPECT_TRUE(*parsed.command == expected) << line;
  }
}

// Index 0 means that the line gave no #K. A written K starts at 1, so the two cannot be confused:
// ButtonClose gives 0 and ButtonClose#12 gives 12.
Command named(Op op, const std::string& name, int index = 0) {
  Command c = cmd(op);
  c.node = {name, index};
  return c;
}
// The seconds are optional in a script. The first row of the table below shows that a line without
// them gets 60.
Command untilScene(const std::string& scene, double seconds) {
  Command c = texted(Op::UntilScene, scene);
  c.seconds = seconds;
  return c;
}
// A check names only what the line asks about. For "expect node Box" it is empty, and for "expect
// node Box#2 hidden" only visible is set, to false.
Command checked(const std::string& name, int index, const sim::NodeCheck& check) {
  Command c = named(Op::ExpectNode, name, index);
  c.check = check;
  return c;
}
// The flag tells a line without a time from one that says "within 0", since seconds is 0 in both.
Command played(const std::string& file, std::optional<double> within) {
  Command c = texted(Op::ExpectPlayed, file);
  c.within = within.has_value();
  c.seconds = within.value_or(0);
  return c;
}

// Each line is tested in both directions: parsed into a command, then written by scriptLine and
// parsed again. A new command or field needs support on both sides to pass.
TEST(ScriptParser, StateCommandsBecomeCommands) {
  Command waitForNode = named(Op::UntilNode, "ButtonCerita", 0);
  // The line in the table gives no seconds, so the parser has to fill in the default itself.
  waitForNode.seconds = sim::kDefaultUntilSeconds;
  // The quotes keep the blank and the parentheses inside the name. The #2 after the closing quote
  // is the index, and the 5 after it the seconds.
  Command waitForSecond = named(Op::UntilNode, "Mangga11.png (2)", 2);
  waitForSecond.seconds = 5;
  Command namesOn = cmd(Op::Names);
  // Off is the default of this field, which is why the row for "names off" expects a plain
  // command.
  namesOn.on = true;
  // A # starts a comment only after a blank and outside quotes: "#1" in the quoted caption and
  // "a#top" in the URL stay, while "# the button" goes. Quotes also protect a name, so "a#2" in
  // quotes is a name with index 0. Of the three numbers after pos the last is the tolerance.
  const std::vector<std::pair<std::string, Command>> cases = {
      {"until-scene SceneMenu", untilScene("SceneMenu", 60)},
      {"until-scene SceneMenu 2.5  # the fade", untilScene("SceneMenu", 2.5)},
      {"until-node ButtonCerita", waitForNode},
      {"until-node \"Mangga11.png (2)\"#2 5", waitForSecond},
      {"tap-node PreviewScene3", named(Op::TapNode, "PreviewScene3")},
      {"tap-node ButtonClose#12", named(Op::TapNode, "ButtonClose", 12)},
      {"tap-node \"a#2\"", named(Op::TapNode, "a#2")},
      {"expect scene SceneRead01", texted(Op::ExpectScene, "SceneRead01")},
      {"expect node Box", checked("Box", 0, {})},
      {"expect node Box#2 hidden", checked("Box", 2, {.visible = false})},
      {"expect node Caption text \"Say \\\"hi\\\" #1\\n\" visible",
       checked("Caption", 0, {.visible = true, .text = "Say \"hi\" #1\n"})},
      {"expect node Box pos 1 -2.5", checked("Box", 0, {.pos = engine::Vec2(1, -2.5f)})},
      {"expect node Box file gfx/a.png pos 1 2 3",
       checked("Box", 0, {.pos = engine::Vec2(1, 2), .tolerance = 3, .file = "gfx/a.png"})},
      {"expect played sfx/touch", played("sfx/touch", std::nullopt)},
      {"expect played voice_id/3_1.ogg within 0.5", played("voice_id/3_1.ogg", 0.5)},
      {"expect silent", cmd(Op::ExpectSilent)},
      {"names on", namesOn},
      {"names off", cmd(Op::Names)},
      {"tap 10 20 # the button", at(Op::Tap, 10, 20)},
      {"web start http://x.test/a#top # a comment", texted(Op::WebStart, "http://x.test/a#top")},
  };
  for (const auto& [line, expected] : cases) {
    sim::ParsedLine parsed = parseLine(line);
    EXPECT_EQ(parsed.error, "") << line;
    ASSERT_TRUE(parsed.command.has_value()) << line;
    EXPECT_TRUE(*parsed.command == expected) << line;
    // Written back, the command reads as the same command.
    const std::string written = sim::scriptLine(*parsed.command);
    // The commands are compared and not the texts, because writing back does not restore
    // everything. The comment "# the fade", for example, is not part of the command.
    sim::ParsedLine again = parseLine(written);
    ASSERT_TRUE(again.command.has_value()) << written << ": " << again.error;
    EXPECT_TRUE(*again.command == expected) << written;
  }
}

TEST(ScriptParser, BadStateCommandsSayWhatIsWrong) {
  // The second string need only be a part of the message, so a row can quote just the words that
  // matter. Rows that share a command differ in what is wrong: for pos a missing number, a
  // tolerance below 0, a coordinate out of range and a second pos each have their own message.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"until-scene", "until-scene takes a scene's layer class and at most seconds"},
      {"until-scene A 1 2", "until-scene NAME [S]"},
      {"until-scene A soon", "until-scene: 'soon' is not a number of seconds"},
      {"until-node A -1", "until-node: seconds cannot be negative"},
      {"until-node A#0", "the K of NAME#K is a whole number from 1"},
      {"until-node \"\"", "a node name cannot be empty"},
      {"tap-node", "tap-node takes one node's name"},
      {"tap-node a b", "tap-node takes one node's name"},
      {"tap-node \"open", "tap-node: a quote is not closed"},
      {"expect", "expect takes scene NAME, node NAME ..., played FILE [within S] or silent"},
      {"expect sound x", "expect takes scene NAME"},
      {"expect scene", "expect scene takes one scene's layer class"},
      {"expect node", "expect node takes a name"},
      {"expect node A shown", "'shown' is not visible, hidden, text, pos or file"},
      {"expect node A visible hidden", "visible or hidden is given twice"},
      {"expect node A text", "text needs \"T\""},
      {"expect node A file", "file needs F"},
      {"expect node A pos 1", "pos takes two numbers X Y"},
      {"expect node A pos 1 2 -1", "TOL lies in 0 to 1000000"},
      {"expect node A pos 1 2e7", "coordinates lie within"},
      {"expect node A pos 1 2 pos 3 4", "pos is given twice"},
      {"expect played", "expect played takes FILE [within S]"},
      {"expect played a within", "expect played takes FILE [within S]"},
      {"expect played a within x", "expect played: 'x' is not a number of seconds"},
      {"expect silent now", "expect silent takes nothing more"},
      {"names", "names takes on or off"},
      {"names yes", "names takes on or off"},
  };
  for (const auto& [line, message] : cases) {
    sim::ParsedLine parsed = parseLine(line);
    // A bad line must give no command at all, not a half-filled one beside the error.
    EXPECT_FALSE(parsed.command.has_value()) << line;
    EXPECT_NE(parsed.error.find(message), std::string::npos) << line << " gave: " << parsed.error;
  }
}

// A skipped line has neither a command nor an error. That sets it apart from a good line, which
// has a command, and from a bad one, which has an error, so a caller must look at both fields.
TEST(ScriptParser, BlankLinesAndCommentsAreSkipped) {
  for (const char* line : {"", "   ", "\t\r", "# a comment", "   # indented comment", "#wait x"}) {
    sim::ParsedLine parsed = parseLine(line);
    EXPECT_FALSE(parsed.command.has_value()) << line;
    EXPECT_EQ(parsed.error, "") << line;
  }
}

TEST(ScriptParser, BadLinesSayWhatIsWrong) {
  // Command names are case-sensitive, and a number must fill its whole word, so "1s" is refused.
  // The words nan and inf are refused too, although the C library's strtod would read them. "until
  // 1e7" is a proper number but lies over the limit.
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
    // The line and the message it really gave are printed, since a failing row cannot be told from
    // its position in the loop.
    EXPECT_NE(parsed.error.find(message), std::string::npos) << line << " gave: " << parsed.error;
  }
}

}  // namespace
