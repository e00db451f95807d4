/*
 * Cuts script lines into words and writes words and numbers back in a form that reads the same.
 * withoutComment and splitWords both track quotes and backslashes, so a '#' inside quotes survives
 * the cut and ends up in a word. quoteIfNeeded undoes what splitWords does to a quoted part, and
 * numberText does the same for number. trim and withoutComment return views into their argument,
 * which must outlive them.
 */
#include "tools/sim/script_words.h"

#include <charconv>
#include <cmath>

namespace sim {

namespace {
constexpr std::string_view kSpace = " \t\r\n";

bool isSpace(char c) { return kSpace.find(c) != std::string_view::npos; }
}  // namespace

std::string_view trim(std::string_view s) {
  size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // Some character other than a space exists here, so find_last_not_of finds one.
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

std::string_view withoutComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '\\') {
      // Jumps over the escaped character, so that \" does not end the quoted part.
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == '#' && i > 0 && isSpace(line[i - 1])) {
      return line.substr(0, i);
    }
  }
  return line;
}

bool splitWords(std::string_view line, std::vector<Word>& out, std::string& error) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    if (isSpace(line[i])) {
      ++i;
      continue;
    }
    Word word;
    while (i < line.size() && !isSpace(line[i])) {
      // Plain and quoted parts run together until a space outside quotes: a"b c"d is the single
      // word ab cd.
      if (line[i] != '"') {
        word.text += line[i++];
        continue;
      }
      word.quoted = true;
      for (++i;; ++i) {
        if (i >= line.size()) {
          error = "a quote is not closed";
          return false;
        }
        if (line[i] == '"') break;
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        // A backslash before any other character is kept as it is, so "C:\dir" in quotes keeps its
        // backslash.
        if (line[i] == '\\' && (next == '"' || next == '\\' || next == 'n')) {
          ++i;
          word.text += next == 'n' ? '\n' : next;
          continue;
        }
        word.text += line[i];
      }
      // Steps over the closing quote. plainFrom moves with each quoted part and so marks the end
      // of the last one: "a"#2 gives the text a#2 with plainFrom 1.
      ++i;
      word.plainFrom = word.text.size();
    }
    out.push_back(std::move(word));
  }
  return true;
}

std::string quoteIfNeeded(const std::string& text) {
  if (!text.empty() && text.find_first_of(" \t\r\n\"\\#") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::optional<double> number(std::string_view word) {
  double value = 0;
  const char* last = word.data() + word.size();
  auto [end, error] = std::from_chars(word.data(), last, value);
  // from_chars stops at the first character that does not fit, so the test of end refuses "5s"; it
  // does read inf and nan, which isfinite refuses.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {
template <typename T>
std::string shortest(T value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}
}  // namespace

std::string numberText(double value) { return shortest(value); }
// Needs its own overload: 0.1f widened to double would be written as 0.10000000149011612.
std::string numberText(float value) { return shortest(value); }

}  // namespace sim
