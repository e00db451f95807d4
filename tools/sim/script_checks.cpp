/*
 * Parses the commands whose words may be quoted. parseCheckCommand looks up the first word and
 * returns nullopt for a name that is not its own, so the caller can go on; otherwise it splits the
 * line with splitWords and hands the words, command name at index 0, to the parser for that
 * command. Node names go through nodeRef and times through secondsIn, which return nullopt and
 * fill an error string on bad input. For expect node, a NodeCheckReader walks the words after the
 * name and fills the command's NodeCheck.
 */
#include "tools/sim/script_checks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <vector>

#include "tools/sim/script_words.h"

namespace sim {

namespace {

ParsedLine fail(std::string message) { return {std::nullopt, std::move(message)}; }

Command commandFor(Op op) {
  Command c;
  c.op = op;
  return c;
}

ParsedLine ok(Command c) { return {std::move(c), {}}; }

// NAME, or NAME#K with K from 1 (a '#' in quotes is part of the name).
std::optional<NodeRef> nodeRef(const Word& w, std::string& error) {
  const std::string& word = w.text;
  NodeRef ref{word, 0};
  // The last '#' is the one that counts: a#b#2 is the second node named a#b.
  const size_t hash = word.rfind('#');
  // A number is split off only when the '#' stood outside quotes, has something before it and only
  // digits after it. So a#2 gives name a and index 2, while a#, a#b and a fully quoted "a#2" stay
  // whole names with index 0. The cast to unsigned char is needed because isdigit is undefined for
  // negative values.
  const bool counted = hash != std::string::npos && hash >= w.plainFrom && hash > 0 &&
                       hash + 1 < word.size() &&
                       std::all_of(word.begin() + static_cast<long>(hash) + 1, word.end(),
                                   [](unsigned char c) { return std::isdigit(c); });
  if (counted) {
    const char* first = word.data() + hash + 1;
    const char* last = word.data() + word.size();
    int k = 0;
    auto [end, ec] = std::from_chars(first, last, k);
    // Only digits get this far, so what fails here is a K of 0, as in a#0, or one too large for an
    // int.
    if (ec != std::errc() || end != last || k < 1) {
      error = "'" + word + "': the K of NAME#K is a whole number from 1";
      return std::nullopt;
    }
    ref.name = word.substr(0, hash);
    ref.index = k;
  }
  // Reached by a pair of quotes with nothing between them, which splitWords turns into a word with
  // empty text.
  if (ref.name.empty()) {
    error = "a node name cannot be empty";
    return std::nullopt;
  }
  return ref;
}

std::optional<double> secondsIn(const Word& word, const std::string& command, std::string& error) {
  // Quotes make a word text, so a quoted "5" is refused even though it reads as a number.
  std::optional<double> s = word.quoted ? std::nullopt : number(word.text);
  if (!s) {
    error = command + ": '" + word.text + "' is not a number of seconds";
  } else if (*s < 0) {
    error = command + ": seconds cannot be negative";
  } else if (*s > kMaxSeconds) {
    error = command + ": at most 1000000 seconds";
  } else {
    return s;
  }
  return std::nullopt;
}

// until-scene NAME [S] and until-node NAME [S].
ParsedLine parseUntil(Op op, const std::string& command, const std::vector<Word>& w) {
  const char* what = op == Op::UntilScene ? "a scene's layer class" : "a node's name";
  if (w.size() < 2 || w.size() > 3) {
    return fail(command + " takes " + what + " and at most seconds: " + command + " NAME [S]");
  }
  Command c = commandFor(op);
  // Set first, so that it stands when the line gives no seconds; a third word replaces it.
  c.seconds = kDefaultUntilSeconds;
  std::string error;
  if (w.size() == 3) {
    std::optional<double> s = secondsIn(w[2], command, error);
    if (!s) return fail(error);
    c.seconds = *s;
  }
  // A scene's name is stored as written: a #K on it is not split off as it is for a node.
  if (op == Op::UntilScene) {
    c.text = w[1].text;
    return ok(c);
  }
  std::optional<NodeRef> ref = nodeRef(w[1], error);
  if (!ref) return fail(command + ": " + error);
  c.node = *ref;
  return ok(c);
}

ParsedLine parseTapNode(const std::vector<Word>& w) {
  if (w.size() != 2) return fail("tap-node takes one node's name: tap-node NAME or NAME#K");
  std::string error;
  std::optional<NodeRef> ref = nodeRef(w[1], error);
  if (!ref) return fail("tap-node: " + error);
  Command c = commandFor(Op::TapNode);
  c.node = *ref;
  return ok(c);
}

ParsedLine parseNames(const std::vector<Word>& w) {
  if (w.size() != 2 || (w[1].text != "on" && w[1].text != "off")) {
    return fail("names takes on or off");
  }
  Command c = commandFor(Op::Names);
  c.on = w[1].text == "on";
  return ok(c);
}

constexpr const char* kNodeUsage =
    "expect node NAME [visible|hidden] [text \"T\"] [pos X Y [TOL]] [file F]";

// The words of expect node after its name, read one property at a time.
class NodeCheckReader {
 public:
  // Both arguments are held by reference, so the words and the check must outlive the reader.
  NodeCheckReader(const std::vector<Word>& w, NodeCheck& check) : w_(w), check_(check) {}

  // Reads the property at word i and moves past it; an error when there is none.
  std::string read(size_t& i) {
    const Word& word = w_[i];
    const std::string& name = word.text;
    // Keywords count only when unquoted; a quoted "visible" ends in the error of the last branch.
    if (!word.quoted && (name == "visible" || name == "hidden")) {
      // One field holds both words, so "visible hidden" is refused just like "visible visible".
      if (check_.visible) return "visible or hidden is given twice";
      check_.visible = name == "visible";
    } else if (!word.quoted && name == "text") {
      return readText(i, check_.text, "text needs \"T\"");
    } else if (!word.quoted && name == "file") {
      return readText(i, check_.file, "file needs F");
    } else if (!word.quoted && name == "pos") {
      return readPos(i);
    } else {
      return "'" + name + "' is not visible, hidden, text, pos or file: " + kNodeUsage;
    }
    return {};
  }

 private:
  // Moves i onto the value, the last word used, and leaves it to the caller's loop to step past.
  // The value may be any word, even a keyword: in "text pos" the text is pos. On an error i has
  // not moved, so w_[i] is still the property's name.
  std::string readText(size_t& i, std::optional<std::string>& field, const char* missing) {
    if (field) return w_[i].text + " is given twice";
    if (i + 1 == w_.size()) return missing;
    field = w_[++i].text;
    return {};
  }

  std::optional<double> numberAt(size_t i) const {
    // An index past the end gives nullopt, which lets readPos look ahead without checking the
    // length itself.
    if (i >= w_.size() || w_[i].quoted) return std::nullopt;
    return number(w_[i].text);
  }

  std::string readPos(size_t& i) {
    if (check_.pos) return "pos is given twice";
    const std::optional<double> x = numberAt(i + 1);
    const std::optional<double> y = numberAt(i + 2);
    if (!x.has_value() || !y.has_value()) return "pos takes two numbers X Y, then TOL if wanted";
    if (std::abs(*x) > kMaxCoordinate || std::abs(*y) > kMaxCoordinate) {
      return "coordinates lie within +-1000000";
    }
    check_.pos = engine::Vec2(static_cast<float>(*x), static_cast<float>(*y));
    // Puts i on Y, so that i + 1 below is the word after the point.
    i += 2;
    // TOL is recognised only by being an unquoted number. In "pos 10 20 2" the 2 is taken; in "pos
    // 10 20 visible" the last word is left for the next read and the tolerance keeps its default.
    if (const std::optional<double> tolerance = numberAt(i + 1)) {
      if (*tolerance < 0 || *tolerance > kMaxCoordinate) return "TOL lies in 0 to 1000000";
      check_.tolerance = *tolerance;
      ++i;
    }
    return {};
  }

  const std::vector<Word>& w_;
  NodeCheck& check_;
};

ParsedLine parseExpectNode(const std::vector<Word>& w) {
  if (w.size() < 3) return fail("expect node takes a name: " + std::string(kNodeUsage));
  Command c = commandFor(Op::ExpectNode);
  std::string error;
  std::optional<NodeRef> ref = nodeRef(w[2], error);
  if (!ref) return fail("expect node: " + error);
  c.node = *ref;
  NodeCheckReader reader(w, c.check);
  // Words 0 to 2 are expect, node and the name. read leaves i on the last word of a property and
  // ++i moves to the next: in "expect node a pos 1 2 visible" pos is read at 3 and ends at 5, then
  // visible is read at 6.
  for (size_t i = 3; i < w.size(); ++i) {
    error = reader.read(i);
    if (!error.empty()) return fail("expect node: " + error);
  }
  return ok(c);
}

ParsedLine parseExpectPlayed(const std::vector<Word>& w) {
  // The form with a limit has exactly five words: expect played FILE within S. The size is tested
  // first, so w[3] exists when it is looked at.
  const bool within = w.size() == 5 && !w[3].quoted && w[3].text == "within";
  if (w.size() != 3 && !within) return fail("expect played takes FILE [within S]");
  Command c = commandFor(Op::ExpectPlayed);
  c.text = w[2].text;
  if (c.text.empty()) return fail("expect played needs the sound's name");
  if (within) {
    std::string error;
    std::optional<double> s = secondsIn(w[4], "expect played", error);
    if (!s) return fail(error);
    // seconds is 0 when no limit is given, so this flag is what tells "within 0" from no limit.
    c.within = true;
    c.seconds = *s;
  }
  return ok(c);
}

ParsedLine parseExpect(const std::vector<Word>& w) {
  // A missing or quoted second word becomes an empty kind, which matches none of the cases and
  // ends in the usage message.
  const std::string kind = w.size() > 1 && !w[1].quoted ? w[1].text : std::string();
  if (kind == "scene") {
    if (w.size() != 3) return fail("expect scene takes one scene's layer class: expect scene NAME");
    Command c = commandFor(Op::ExpectScene);
    c.text = w[2].text;
    return ok(c);
  }
  if (kind == "node") return parseExpectNode(w);
  if (kind == "played") return parseExpectPlayed(w);
  if (kind == "silent") {
    if (w.size() != 2) return fail("expect silent takes nothing more");
    return ok(commandFor(Op::ExpectSilent));
  }
  return fail("expect takes scene NAME, node NAME ..., played FILE [within S] or silent");
}

}  // namespace

std::optional<ParsedLine> parseCheckCommand(std::string_view name, std::string_view line) {
  // The Op given for expect only leads to the default case of the switch; parseExpect sets the
  // real one from the second word. A new command needs an entry here and a case below, or it is
  // parsed as an expect.
  static const std::map<std::string_view, Op> kCommands = {{"until-scene", Op::UntilScene},
                                                           {"until-node", Op::UntilNode},
                                                           {"tap-node", Op::TapNode},
                                                           {"expect", Op::ExpectScene},
                                                           {"names", Op::Names}};
  auto it = kCommands.find(name);
  if (it == kCommands.end()) return std::nullopt;
  std::vector<Word> w;
  std::string error;
  // Fails on an unclosed quote, before any command's own parser runs. Otherwise the words include
  // the command's name, so w is never empty below.
  if (!splitWords(line, w, error)) return fail(std::string(name) + ": " + error);
  switch (it->second) {
    case Op::UntilScene:
    case Op::UntilNode:
      return parseUntil(it->second, std::string(name), w);
    case Op::TapNode:
      return parseTapNode(w);
    case Op::Names:
      return parseNames(w);
    default:
      return parseExpect(w);
  }
}

}  // namespace sim
