/*
 * Turns text into signed decimal numbers by XOR with a key, byte by byte, and back again. encode
 * and decode move through the key in step with the plain text, so both need the same key, while
 * isWellFormed checks the shape alone and needs none. Separators carry no data: decode steps over
 * whatever character ends a number.
 */
#include "services/userdata/scrambled_text.h"

#include <cctype>
#include <cstdint>

namespace scrambled_text {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

std::optional<std::string> encode(const std::string& text, const std::string& key,
                                  const std::function<char()>& separator) {
  if (text.size() > key.size()) return std::nullopt;
  std::string out;
  out.reserve(text.size() * 5);
  for (size_t i = 0; i < text.size(); ++i) {
    // For example 'A' (65) with key byte 240 gives 177, written as -79; decode takes 256 - 79 =
    // 177 and XORs it back to 65.
    auto mixed = static_cast<uint8_t>(static_cast<uint8_t>(text[i]) ^ static_cast<uint8_t>(key[i]));
    out += std::to_string(static_cast<int8_t>(mixed));
    out += separator();
  }
  return out;
}

std::string decode(const std::string& text, const std::string& key) {
  std::string plain;
  size_t pos = 0;
  while (pos < text.size() && plain.size() < key.size()) {
    bool negative = text[pos] == '-';
    size_t digits = negative ? pos + 1 : pos;
    size_t end = digits;
    // Only the low 8 bits of the number matter, so it is accumulated modulo 256.
    unsigned value = 0;
    while (end < text.size() && isDigit(text[end])) {
      value = (value * 10 + static_cast<unsigned>(text[end] - '0')) & 0xFFu;
      ++end;
    }
    if (end >= text.size()) break;  // no separator after it: ignored
    // A separator with no digits before it adds no byte, so the key position, plain.size(), stays
    // where it is.
    if (end > digits) {
      unsigned byte = (negative ? 256u - value : value) & 0xFFu;
      plain += static_cast<char>(byte ^ static_cast<uint8_t>(key[plain.size()]));
    }
    pos = end + 1;
  }
  return plain;
}

bool isWellFormed(const std::string& text, size_t maxBytes) {
  size_t pos = 0;
  size_t bytes = 0;
  while (pos < text.size()) {
    if (text[pos] == '-') ++pos;
    size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    // The last number needs its letter too: "12a" passes, "12" does not, and an empty text passes
    // as zero bytes.
    if (pos == start || pos >= text.size() || !isLetter(text[pos])) return false;
    ++pos;
    if (++bytes > maxBytes) return false;
  }
  return true;
}

}  // namespace scrambled_text
