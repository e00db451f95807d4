// The scrambled text format on its own: text to numbers and separators and back, with a key.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace scrambled_text {

// Byte i of text combined with byte i of key, as a signed decimal number, each followed by the
// separator that `separator` gives. None when text is longer than key.
std::optional<std::string> encode(const std::string& text, const std::string& key,
                                  const std::function<char()>& separator);
// Each number of text, taken as an 8-bit value, combined with the next key byte. Characters
// after the last separator are ignored, and so are numbers beyond the key's length.
std::string decode(const std::string& text, const std::string& key);
// Whether text is a well-formed scrambled text of at most maxBytes bytes: numbers of an optional
// minus sign and digits, each followed by one letter.
bool isWellFormed(const std::string& text, size_t maxBytes);

}  // namespace scrambled_text
