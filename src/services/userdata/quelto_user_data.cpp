// Storing and reading scrambled entries of the settings store.
#include "services/userdata/quelto_user_data.h"

#include <functional>

#include "engine/base/log.h"
#include "engine/io/settings_store.h"
#include "services/userdata/scrambled_text.h"
#include "services/userdata/value_text.h"

namespace {

engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

// Stores a value under its scrambled name. The value comes as a function so that it is encoded
// only after the key check and after the name was accepted; a refused name therefore draws no
// filler letters. When the value is refused, the entry keeps what it held before.
void save(const std::string& key, const std::function<std::optional<std::string>()>& valueText) {
  // Throws when the key is not set, so nothing below runs without one.
  QueltoUserData::_checkSuperKey();
  auto name = QueltoUserData::_EncryptString(key, true);
  if (!name) return;
  auto text = valueText();
  if (!text) return;
  store().setString(*name, *text);
}

// Reading of one type. Returns the scrambled entry's value; else the plain entry's value, which
// is then copied into scrambled form; else the default.
template <class T>
struct Reader {
  // The default as plain text. The store hands it back when there is no scrambled entry, which is
  // how read() notices the absence.
  std::string defaultText;
  std::function<T(const std::string&)> decode;
  std::function<T()> readPlain;
  std::function<void(T)> saveScrambled;

  // Tries the scrambled entry first and looks at the plain one only when the scrambled one is
  // absent. The default is also the answer for a key too long to be scrambled.
  T read(const std::string& key, T def) const {
    QueltoUserData::_checkSuperKey();
    auto name = QueltoUserData::_EncryptString(key, true);
    if (!name) return def;
    std::string stored = store().getString(*name, defaultText);
    if (stored != defaultText) {
      // A malformed entry ends the read with the default; it is neither overwritten nor replaced
      // by the plain entry.
      if (scrambled_text::isWellFormed(stored, QueltoUserData::_raw.size())) return decode(stored);
      engine::log("QueltoUserData: the entry of \"%s\" is not scrambled text; using the default",
                  key.c_str());
      return def;
    }
    T plain = readPlain();
    // A plain value equal to the default looks the same as no plain entry, so nothing is copied.
    if (plain == def) return def;
    // From the next read on the scrambled copy is found first, and later changes to the plain
    // entry no longer show.
    saveScrambled(plain);
    return plain;
  }
};

}  // namespace

void QueltoUserData::SaveStringData(const std::string& key, const std::string& value) {
  save(key, [&] { return _EncryptString(value, false); });
}

void QueltoUserData::SaveStringData(const std::string& key, const std::string& value,
                                    const std::function<int()>& fillerIndex) {
  // The supplied indexes serve the value alone; save() still builds the name with its fixed
  // separator.
  save(key, [&] { return _EncryptStringWith(value, fillerIndex); });
}

void QueltoUserData::SaveIntData(const std::string& key, int value) {
  save(key, [&] { return _EncryptInt(value); });
}

void QueltoUserData::SaveIntData(const std::string& key, int value,
                                 const std::function<int()>& fillerIndex) {
  save(key, [&] { return _EncryptStringWith(std::to_string(value), fillerIndex); });
}

void QueltoUserData::SaveFloatData(const std::string& key, float value) {
  save(key, [&] { return _EncryptFloat(value); });
}

void QueltoUserData::SaveBoolData(const std::string& key, bool value) {
  save(key, [&] { return _EncryptBool(value); });
}

void QueltoUserData::SaveBoolData(const std::string& key, bool value,
                                  const std::function<int()>& fillerIndex) {
  save(key, [&] { return _EncryptBoolWith(value, fillerIndex); });
}

std::string QueltoUserData::LoadStringData(const std::string& key, const std::string& def) {
  // The functions capture key and def by reference, which holds because the reader does not
  // outlive this call.
  Reader<std::string> reader{def, _DecryptString, [&] { return store().getString(key, def); },
                             [&](const std::string& v) { SaveStringData(key, v); }};
  return reader.read(key, def);
}

int QueltoUserData::LoadIntData(const std::string& key, int def) {
  // With a default of 5 the text "5" stands for a missing entry, whereas a scrambled number
  // carries separators and so differs from it.
  Reader<int> reader{std::to_string(def), _DecryptInt, [&] { return store().getInt(key, def); },
                     [&](int v) { SaveIntData(key, v); }};
  return reader.read(key, def);
}

float QueltoUserData::LoadFloatData(const std::string& key, float def) {
  Reader<float> reader{value_text::ofFloat(def), _DecryptFloat,
                       [&] { return store().getFloat(key, def); },
                       [&](float v) { SaveFloatData(key, v); }};
  return reader.read(key, def);
}

bool QueltoUserData::LoadBoolData(const std::string& key, bool def) {
  Reader<bool> reader{value_text::ofBool(def), _DecryptBool,
                      [&] { return store().getBool(key, def); },
                      [&](bool v) { SaveBoolData(key, v); }};
  return reader.read(key, def);
}

void QueltoUserData::RemoveData(const std::vector<std::string>& keys) {
  _checkSuperKey();
  std::vector<std::string> names;
  for (const std::string& key : keys) {
    // A key too long to be scrambled is skipped: save() refuses it as well, so it has no entry to
    // remove. The other names go to the store in one call.
    if (auto name = _EncryptString(key, true)) names.push_back(*name);
  }
  store().remove(names);
}
