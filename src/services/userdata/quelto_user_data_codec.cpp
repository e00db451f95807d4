// Values to scrambled text and back.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "services/userdata/quelto_user_data.h"
#include "services/userdata/scrambled_text.h"
#include "services/userdata/value_text.h"

namespace {

// Filler letters are drawn from the first 41 letters of the alphabet.
constexpr int kFillerChoices = 41;

int sharedFillerIndex() { return engine::random::intInRange(0, kFillerChoices - 1); }

char fillerLetter(const std::function<int()>& fillerIndex) {
  // An index outside the drawn letters is pulled to the nearest end: 41 becomes 40 and -3 becomes
  // 0.
  return QueltoUserData::_alphabets[static_cast<size_t>(
      std::clamp(fillerIndex(), 0, kFillerChoices - 1))];
}

std::optional<std::string> encodeOrLog(const std::string& text,
                                       const std::function<char()>& separator) {
  auto out = scrambled_text::encode(text, QueltoUserData::_raw, separator);
  if (!out) {
    engine::log("QueltoUserData: a text of %zu bytes is longer than the key (%zu bytes); refused",
                text.size(), QueltoUserData::_raw.size());
  }
  return out;
}

}  // namespace

std::optional<std::string> QueltoUserData::_EncryptString(const std::string& text, bool nameForm) {
  // Names need a fixed separator: the same key must give the same name each time, or a saved entry
  // could not be found again.
  if (nameForm) return encodeOrLog(text, [] { return 'O'; });
  return _EncryptStringWith(text, sharedFillerIndex);
}

std::optional<std::string> QueltoUserData::_EncryptStringWith(
    const std::string& text, const std::function<int()>& fillerIndex) {
  return encodeOrLog(text, [&fillerIndex] { return fillerLetter(fillerIndex); });
}

std::string QueltoUserData::_DecryptString(const std::string& text) {
  return scrambled_text::decode(text, _raw);
}

std::optional<std::string> QueltoUserData::_EncryptInt(int value) {
  return _EncryptString(std::to_string(value), false);
}

std::optional<std::string> QueltoUserData::_EncryptFloat(float value) {
  return _EncryptString(value_text::ofFloat(value), false);
}

std::optional<std::string> QueltoUserData::_EncryptBool(bool value) {
  return _EncryptBoolWith(value, sharedFillerIndex);
}

std::optional<std::string> QueltoUserData::_EncryptBoolWith(
    bool value, const std::function<int()>& fillerIndex) {
  std::string word = value_text::ofBool(value);
  std::string text = word;
  // The word is stored twice around three filler letters, so "true" becomes 11 characters before
  // scrambling. These letters come from fillerIndex too, in addition to those used as separators.
  for (int i = 0; i < 3; ++i) text += fillerLetter(fillerIndex);
  return _EncryptStringWith(text + word, fillerIndex);
}

int QueltoUserData::ownFillerIndex() {
  // The generator lives across calls and has a fixed seed, so each run of the program draws the
  // same sequence.
  static std::minstd_rand generator(20241224);
  return std::uniform_int_distribution<int>(0, kFillerChoices - 1)(generator);
}

// Reads an optional sign and the digits after it, stopping at the first other character: "-42x"
// gives -42, and a text without digits gives 0.
int QueltoUserData::_DecryptInt(const std::string& text) {
  std::string plain = _DecryptString(text);
  size_t pos = 0;
  bool negative = false;
  if (pos < plain.size() && (plain[pos] == '+' || plain[pos] == '-'))
    negative = plain[pos++] == '-';
  long long value = 0;
  for (; pos < plain.size() && plain[pos] >= '0' && plain[pos] <= '9'; ++pos) {
    value = value * 10 + (plain[pos] - '0');
    // Capping at each digit keeps long long from overflowing on a long text. The cap is one above
    // INT_MAX because its negative is exactly INT_MIN; a positive value is lowered to INT_MAX
    // further down.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

float QueltoUserData::_DecryptFloat(const std::string& text) {
  std::string plain = _DecryptString(text);
  // strtof gives 0 when the text does not start with a number and ignores what follows one.
  return std::strtof(plain.c_str(), nullptr);
}

bool QueltoUserData::_DecryptBool(const std::string& text) {
  // Only the first four characters decide, so the filler and the repeated word are not checked. A
  // shorter or empty text reads as false.
  return _DecryptString(text).compare(0, 4, "true") == 0;
}
