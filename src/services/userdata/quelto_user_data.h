// Small values kept in the engine's settings store in scrambled form, so that neither the entry
// names nor the values appear as plain text. Each byte i of a text is combined with byte i of the
// scramble key and written as a signed decimal number followed by a separator: "O" in names, a
// random filler letter in values. The key comes from the packaged key files at init(), or is the
// default key of the build settings. A text may be at most as long as the key: longer names and
// values are refused with a log line (nothing stored, the default read).
// Reading also accepts an entry stored in plain form under the plain name; it is then copied
// into scrambled form.
// Using the store before init() sets up the key, logs a warning and throws
// std::invalid_argument("Belum di init").
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QueltoUserData {
 public:
  // The scramble key; 4 bytes or fewer count as not set.
  static std::string _raw;
  // The filler alphabet; only its first 41 letters are drawn.
  static std::string _alphabets;

  // Sets up the key; the start-up sequence calls it once.
  static void init();
  // Key from the packaged key files, or the default key when they are missing or unusable.
  static void _setSuperKey();
  // Key := the default key.
  static void _setKey();
  static bool _checkSuperKey();

  // Scrambled form of text (nameForm: "O" separators); none, with a log line, when text is
  // longer than the key.
  static std::optional<std::string> _EncryptString(const std::string& text, bool nameForm);
  // Value form, with the filler letter at the index that fillerIndex gives (0..40) each time.
  static std::optional<std::string> _EncryptStringWith(const std::string& text,
                                                       const std::function<int()>& fillerIndex);
  static std::string _DecryptString(const std::string& text);
  static std::optional<std::string> _EncryptInt(int value);
  static std::optional<std::string> _EncryptFloat(float value);
  static std::optional<std::string> _EncryptBool(bool value);
  static std::optional<std::string> _EncryptBoolWith(bool value,
                                                     const std::function<int()>& fillerIndex);
  static int _DecryptInt(const std::string& text);
  static float _DecryptFloat(const std::string& text);
  static bool _DecryptBool(const std::string& text);

  static void SaveStringData(const std::string& key, const std::string& value);
  // The same with filler letters from fillerIndex (0..40) rather than the engine's shared
  // generator: for entries the book writes on its own, which must leave the random numbers the
  // scenes draw as they are.
  static void SaveStringData(const std::string& key, const std::string& value,
                             const std::function<int()>& fillerIndex);
  static void SaveIntData(const std::string& key, int value);
  static void SaveIntData(const std::string& key, int value,
                          const std::function<int()>& fillerIndex);
  static void SaveFloatData(const std::string& key, float value);
  static void SaveBoolData(const std::string& key, bool value);
  static void SaveBoolData(const std::string& key, bool value,
                           const std::function<int()>& fillerIndex);
  // Filler indexes (0..40) from a generator apart from the engine's shared one, for the entries
  // of features beyond the book: with them or without them, the scenes draw the same numbers.
  static int ownFillerIndex();
  static std::string LoadStringData(const std::string& key, const std::string& def);
  static int LoadIntData(const std::string& key, int def);
  static float LoadFloatData(const std::string& key, float def);
  static bool LoadBoolData(const std::string& key, bool def);
  // Removes the scrambled entries of the keys (a plain entry of the same name stays).
  static void RemoveData(const std::vector<std::string>& keys);
};
