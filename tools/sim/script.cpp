/*
 * Turns one line of a script into a Command or an error message. parseLine trims the line, skips
 * blanks and comments, and offers the first word to parseCheckCommand; a name that is declined
 * there is looked up in tables that give its Op and the helper that checks its arguments. The
 * helpers get the words with the command's name at index 0, so the first argument is w[1]. A
 * result holds a command, an error, or neither for a line to skip, and nothing but constant tables
 * is kept between calls.
 */
#include "tools/sim/script.h"

#include <cmath>
#include <map>
#include <vector>

#include "tools/sim/script_checks.h"
#include "tools/sim/script_words.h"

namespace sim {

namespace {

constexpr std::string_view kSpace = " \t\r\n";

// The words are views into s, so the text behind it must outlive the result. Each pass trims
// first, so a run of spaces gives no empty word. Quotes have no meaning here, unlike in
// splitWords.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!(s = trim(s)).empty()) {
    size_t end = s.find_first_of(kSpace);
    out.push_back(s.substr(0, end));
    s = end == std::string_view::npos ? std::string_view() : s.substr(end);
  }
  return out;
}

// The rest of the line after the first word (file names and URLs may hold spaces).
std::string_view restAfterFirstWord(std::string_view s) {
  s = trim(s);
  size_t end = s.find_first_of(kSpace);
  return end == std::string_view::npos ? std::string_view() : trim(s.substr(end));
}

std::optional<engine::KeyCode> keyNamed(std::string_view name) {
  if (name == "back") return engine::KeyCode::Back;
  if (name == "menu") return engine::KeyCode::Menu;
  if (name == "other") return engine::KeyCode::Other;
  return std::nullopt;
}

Command commandFor(Op op) {
  Command c;
  c.op = op;
  return c;
}

ParsedLine fail(std::string message) { return {std::nullopt, std::move(message)}; }

ParsedLine ok(Command c) { return {std::move(c), {}}; }

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

ParsedLine parseTime(Op op, std::string_view name, const std::vector<std::string_view>& w) {
  if (w.size() != 2) return fail(std::string(name) + " takes one number of seconds");
  std::optional<double> s = number(w[1]);
  if (!s) return fail(std::string(name) + ": " + quoted(w[1]) + " is not a number of seconds");
  // number() has already refused infinities and NaN, so these two tests bound the value to 0 to
  // kMaxSeconds, both ends allowed.
  if (*s < 0) return fail(std::string(name) + ": seconds cannot be negative");
  if (*s > kMaxSeconds) return fail(std::string(name) + ": at most 1000000 seconds");
  Command c = commandFor(op);
  c.seconds = *s;
  return ok(c);
}

ParsedLine parsePoint(Op op, std::string_view name, const std::vector<std::string_view>& w) {
  if (w.size() != 3) return fail(std::string(name) + " takes two numbers: X Y");
  std::optional<double> x = number(w[1]);
  std::optional<double> y = number(w[2]);
  if (!x || !y) {
    // Names the first bad word: when x was read, the one that failed must be y.
    return fail(std::string(name) + ": " + quoted(x ? w[2] : w[1]) + " is not a number");
  }
  // Checked while still double, before the values are narrowed to float; exactly 1000000 passes.
  if (std::abs(*x) > kMaxCoordinate || std::abs(*y) > kMaxCoordinate) {
    return fail(std::string(name) + ": coordinates lie within +-1000000");
  }
  Command c = commandFor(op);
  c.point = {static_cast<float>(*x), static_cast<float>(*y)};
  return ok(c);
}

ParsedLine parseKey(Op op, std::string_view name, const std::vector<std::string_view>& w) {
  // A wrong number of words and an unknown key both end as nullopt, so one message serves both.
  // The size test also keeps w[1] in range.
  std::optional<engine::KeyCode> key = w.size() == 2 ? keyNamed(w[1]) : std::nullopt;
  if (!key) return fail(std::string(name) + " takes one key: back, menu or other");
  Command c = commandFor(op);
  c.key = *key;
  return ok(c);
}

ParsedLine parseJava(std::string_view line, const std::vector<std::string_view>& w) {
  // A bare "java" gives an empty word, which matches no case and falls through to the last
  // message.
  const std::string_view what = w.size() > 1 ? w[1] : std::string_view();
  if (what == "paused" || what == "resumed") {
    if (w.size() != 2) return fail("java " + std::string(what) + " takes nothing more");
    return ok(commandFor(what == "paused" ? Op::JavaPaused : Op::JavaResumed));
  }
  if (what == "copied") {
    // Cut from the line and not taken from w, so that spaces inside the path survive: "java copied
    // a  b.txt" becomes "copied a  b.txt", then "a  b.txt".
    std::string_view path = restAfterFirstWord(restAfterFirstWord(line));
    if (path.empty()) return fail("java copied needs the path of the copied file");
    Command c = commandFor(Op::JavaCopied);
    c.text = path;
    return ok(c);
  }
  return fail("java takes paused, resumed or copied PATH");
}

ParsedLine parseWeb(std::string_view line, const std::vector<std::string_view>& w) {
  static const std::map<std::string_view, Op> kReports = {
      {"start", Op::WebStart}, {"finish", Op::WebFinish}, {"fail", Op::WebFail}};
  // A missing word and an unknown one both give end(). Past the next line w[1] is known to exist.
  auto report = w.size() > 1 ? kReports.find(w[1]) : kReports.end();
  if (report == kReports.end()) return fail("web takes start, finish or fail, then a URL");
  std::string_view url = restAfterFirstWord(restAfterFirstWord(line));
  if (url.empty()) return fail("web " + std::string(w[1]) + " needs a URL");
  Command c = commandFor(report->second);
  c.text = url;
  return ok(c);
}

}  // namespace

ParsedLine parseLine(std::string_view line) {
  line = trim(line);
  // Must come before the comment is cut: withoutComment wants a space before the '#', so it would
  // keep a '#' at the start. After this test the line begins with a character that the cut leaves
  // in place, which is why w.front() below exists.
  if (line.empty() || line.front() == '#') return {};
  line = trim(withoutComment(line));
  const std::vector<std::string_view> w = words(line);
  const std::string_view name = w.front();
  // Gets the line and not w, because these commands split it again with quotes honoured.
  if (std::optional<ParsedLine> check = parseCheckCommand(name, line)) return *check;

  static const std::map<std::string_view, Op> kTimes = {{"wait", Op::Wait}, {"until", Op::Until}};
  static const std::map<std::string_view, Op> kPoints = {
      {"tap", Op::Tap}, {"down", Op::Down}, {"move", Op::Move}, {"up", Op::Up}};
  static const std::map<std::string_view, Op> kKeys = {
      {"key", Op::Key}, {"press", Op::Press}, {"release", Op::Release}};
  static const std::map<std::string_view, Op> kBare = {{"background", Op::Background},
                                                       {"foreground", Op::Foreground},
                                                       {"dump", Op::Dump},
                                                       {"settings", Op::Settings},
                                                       {"quit", Op::Quit}};

  if (auto it = kTimes.find(name); it != kTimes.end()) return parseTime(it->second, name, w);
  if (auto it = kPoints.find(name); it != kPoints.end()) return parsePoint(it->second, name, w);
  if (auto it = kKeys.find(name); it != kKeys.end()) return parseKey(it->second, name, w);
  if (auto it = kBare.find(name); it != kBare.end()) {
    if (w.size() != 1) return fail(std::string(name) + " takes no arguments");
    return ok(commandFor(it->second));
  }
  if (name == "java") return parseJava(line, w);
  if (name == "web") return parseWeb(line, w);
  if (name == "screenshot") {
    std::string_view file = restAfterFirstWord(line);
    if (file.empty()) return fail("screenshot needs a file name");
    Command c = commandFor(Op::Screenshot);
    c.text = file;
    return ok(c);
  }
  return fail("unknown command " + quoted(name));
}

}  // namespace sim
