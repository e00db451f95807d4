/*
 * Reads step notation by recursive descent: sequence() reads steps divided by ";", step() picks
 * the form from its first word or digit, and nested bodies call back into these two. All methods
 * share one position in the text, which moves forward as tokens are taken. A mistake throws from
 * wherever it is found, and parseSteps turns that into an error text with no steps.
 */
#include "scenes/story/steps/step_parser.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace story {
namespace {

constexpr std::string_view kTimes = "\xC3\x97";  // the sign ×

// A type of its own, so that parseSteps catches mistakes in the notation and lets other
// exceptions, such as a failed allocation, pass through.
struct SyntaxError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The reading methods skip white space before a token and leave pos_ just behind it, so callers
// need not care about spacing.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Steps parseAll() {
    Steps steps = sequence();
    skipSpace();
    // sequence() stops quietly at the first text that is not ";". Without this check "wait 1 wait
    // 2" would lose its second step; here it fails at character 8.
    if (pos_ < text_.size()) fail("unexpected text");
    return steps;
  }

 private:
  // step (";" step)*
  Steps sequence() {
    Steps steps;
    // At least one step is required, so an empty text, an empty "[ ]" and a trailing ";" all end
    // in "a step is missing".
    steps.push_back(step());
    while (accept(";")) steps.push_back(step());
    return steps;
  }

  Step step() {
    skipSpace();
    // A leading digit can only mean a repetition, since the other forms start with a word.
    if (peekNumber()) return repetition();
    std::string word = keyword();
    if (word == "turn") {
      Step s = make(StepKind::Turn);
      s.amount = number();
      s.time = inTime();
      return s;
    }
    if (word == "move") {
      Step s = make(StepKind::Move);
      s.point = vector();
      s.time = inTime();
      return s;
    }
    if (word == "jump") return jump();
    if (word == "wait") {
      Step s = make(StepKind::Wait);
      s.time = duration();
      return s;
    }
    if (word == "place") {
      Step s = make(StepKind::Place);
      s.point = vector();
      return s;
    }
    if (word == "rotation") {
      Step s = make(StepKind::Rotation);
      s.amount = number();
      return s;
    }
    if (word == "fade") {
      std::string way = keyword();
      if (way != "in" && way != "out") fail("fade needs in or out");
      Step s = make(way == "in" ? StepKind::FadeIn : StepKind::FadeOut);
      s.time = duration();
      return s;
    }
    if (word == "scale") {
      Step s = make(StepKind::Scale);
      s.amount = number();
      s.time = inTime();
      return s;
    }
    if (word == "flip") {
      std::string way = keyword();
      if (way != "on" && way != "off") fail("flip needs on or off");
      return make(way == "on" ? StepKind::FlipOn : StepKind::FlipOff);
    }
    if (word == "frames") {
      Step s = make(StepKind::Frames);
      // The form is "frames (0.2 s each)"; the time is the delay of one frame, not of the whole
      // animation.
      expect("(");
      s.time = duration();
      expectWord("s");
      expectWord("each");
      expect(")");
      return s;
    }
    if (word == "together") return together();
    if (word == "ease-in" || word == "ease-out") {
      Step s = make(word == "ease-in" ? StepKind::EaseIn : StepKind::EaseOut);
      s.amount = number();
      if (s.amount <= 0) fail("an ease rate must be positive");
      s.branches.push_back(easedBody());
      return s;
    }
    if (word == "bounce-out") {
      Step s = make(StepKind::BounceOut);
      s.branches.push_back(easedBody());
      return s;
    }
    if (word == "sound") {
      Step s = make(StepKind::Sound);
      // Backquotes are optional but come in pairs: an opening one makes the closing one required.
      bool quoted = accept("`");
      s.name = identifier();
      if (quoted) expect("`");
      return s;
    }
    if (word == "done") return make(StepKind::Done);
    fail(word.empty() ? "a step is missing" : "unknown step '" + word + "'");
  }

  // "jump (10, 0) in 1.5 with 2 hops of height 40" gives point {10, 0}, time 1.5, count 2 and
  // height 40. "hop" and "hops" are both taken for any count.
  Step jump() {
    Step s = make(StepKind::Jump);
    s.point = vector();
    s.time = inTime();
    expectWord("with");
    s.count = count();
    std::string hops = keyword();
    if (hops != "hop" && hops != "hops") fail("jump needs 'hops'");
    expectWord("of");
    expectWord("height");
    s.height = number();
    return s;
  }

  // k × [ steps ] or k × step
  Step repetition() {
    Step s = make(StepKind::Repeat);
    s.count = count();
    expect(kTimes);
    // Without brackets the count covers just the next step: "3 × wait 1; done" waits three times
    // and is done once, while "3 × [ wait 1; turn 90 in 2 ]" repeats both steps.
    if (accept("[")) {
      s.branches.push_back(sequence());
      expect("]");
    } else {
      s.branches.push_back(Steps{step()});
    }
    return s;
  }

  Step together() {
    Step s = make(StepKind::Together);
    expect("{");
    // Each part between "|" signs is a whole sequence and becomes one branch, so "{ wait 1; done |
    // wait 2 }" gives two branches, of two steps and one.
    s.branches.push_back(sequence());
    while (accept("|")) s.branches.push_back(sequence());
    expect("}");
    return s;
  }

  // An ease wraps exactly one timed step.
  Steps easedBody() {
    expect("{");
    // One step() instead of a sequence(): in "{ wait 1; wait 2 }" the ";" is met where "}" is
    // expected.
    Step inner = step();
    expect("}");
    // Kinds not listed pass, so a new kind that takes no time has to be added here to be refused.
    switch (inner.kind) {
      case StepKind::Place:
      case StepKind::Rotation:
      case StepKind::FlipOn:
      case StepKind::FlipOff:
      case StepKind::Sound:
      case StepKind::Done:
        fail("an ease needs a timed step");
      default:
        break;
    }
    return Steps{inner};
  }

  Step make(StepKind kind) const {
    Step s;
    s.kind = kind;
    return s;
  }

  float inTime() {
    expectWord("in");
    return duration();
  }

  float duration() {
    float t = number();
    if (t < 0) fail("a time cannot be negative");
    return t;
  }

  int count() {
    float n = number();
    // The round trip through int finds fractions: 2.5 becomes 2, which differs from 2.5 and fails.
    // Zero and negative numbers fail the first test.
    if (n < 1 || n != static_cast<float>(static_cast<int>(n)))
      fail("a count must be a whole number");
    return static_cast<int>(n);
  }

  engine::Vec2 vector() {
    expect("(");
    float x = number();
    expect(",");
    float y = number();
    expect(")");
    return {x, y};
  }

  float number() {
    skipSpace();
    float value = 0;
    const char* begin = text_.data() + pos_;
    const char* end = text_.data() + text_.size();
    // from_chars needs no terminating zero, which a string_view does not promise, and ignores the
    // locale, so the decimal sign stays a point. It does not skip white space itself, hence
    // skipSpace() before it. A value out of float's range is reported like a text that is no
    // number.
    auto [next, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || next == begin) fail("a number is expected");
    pos_ += static_cast<size_t>(next - begin);
    return value;
  }

  bool peekNumber() {
    skipSpace();
    if (pos_ >= text_.size()) return false;
    char c = text_[pos_];
    // The cast matters for bytes above 127, such as those of "×": where char is signed they would
    // reach isdigit as negative values, which is undefined behaviour.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  }

  // Lower-case words and the hyphen of the ease names.
  std::string keyword() {
    skipSpace();
    size_t start = pos_;
    while (pos_ < text_.size() &&
           (std::islower(static_cast<unsigned char>(text_[pos_])) != 0 || text_[pos_] == '-')) {
      ++pos_;
    }
    // May be empty. The callers compare the word with those they know, so an empty one ends in
    // their own error message.
    return std::string(text_.substr(start, pos_ - start));
  }

  std::string identifier() {
    skipSpace();
    size_t start = pos_;
    while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_])) != 0) {
      ++pos_;
    }
    if (pos_ == start) fail("a sound name is expected");
    return std::string(text_.substr(start, pos_ - start));
  }

  // Compares the whole word, so "in" does not match "inside". On a mismatch the position goes
  // back, so that the error points at the start of the wrong word and not behind it.
  void expectWord(std::string_view word) {
    size_t at = pos_;
    if (keyword() != word) {
      pos_ = at;
      skipSpace();
      fail("'" + std::string(word) + "' is expected");
    }
  }

  // Takes the token if it comes next; otherwise just the white space before it is consumed, so
  // another token can be tried. At the end of the text substr gives an empty view, which matches
  // no token.
  bool accept(std::string_view token) {
    skipSpace();
    if (text_.substr(pos_, token.size()) != token) return false;
    pos_ += token.size();
    return true;
  }

  void expect(std::string_view token) {
    if (!accept(token)) fail("'" + std::string(token) + "' is expected");
  }

  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])) != 0) {
      ++pos_;
    }
  }

  // The position counts bytes from 1, so a "×" earlier in the text counts as two characters. Being
  // noreturn lets step() end in a call to it without returning a value.
  [[noreturn]] void fail(const std::string& what) const {
    throw SyntaxError(what + " at character " + std::to_string(pos_ + 1));
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

// Each SyntaxError text carries a position and so is not empty, which is what makes ok() false
// after a failure.
ParsedSteps parseSteps(std::string_view text) {
  ParsedSteps result;
  try {
    result.steps = Parser(text).parseAll();
  } catch (const SyntaxError& e) {
    result.steps.clear();
    result.error = e.what();
  }
  return result;
}

}  // namespace story
