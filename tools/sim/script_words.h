// The words of a script line: comments, plain and quoted words, numbers. Shared by the parsers of
// the script's commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

std::string_view trim(std::string_view s);

// The line up to its comment: a '#' after a space (or a tab), outside double quotes, starts one
// (a '#' inside a word, as in a URL or NAME#2, does not).
std::string_view withoutComment(std::string_view line);

// Words split at spaces and tabs. A double quote starts a part of a word that runs to the next
// unescaped double quote and may hold spaces; inside it \" is a quote, \\ a backslash and \n a
// line break.
struct Word {
  std::string text;
  bool quoted = false;   // some of it was in quotes
  size_t plainFrom = 0;  // text from here on was outside quotes
};
// False, with a message, when a quote is not closed.
bool splitWords(std::string_view line, std::vector<Word>& out, std::string& error);

// The word in quotes when it must be (spaces, quotes, backslashes, line breaks, '#' or nothing).
std::string quoteIfNeeded(const std::string& text);

// A finite number written in full ("1.5", "1e-3"), nothing else.
std::optional<double> number(std::string_view word);
// The shortest text that reads back as the same value.
std::string numberText(double value);
std::string numberText(float value);

}  // namespace sim
