/*
 * Holds typed values in memory and mirrors them to one JSON file. The getters, setters, remove()
 * and entries() first call ensureOpen(), which loads the default file unless open() has already
 * chosen one. Loading takes over the parsed values as a whole or moves the file aside. A getter
 * looks its entry up and converts it with the as... helpers; a setter replaces the entry and
 * rewrites the whole file at once.
 */
#include "engine/io/settings_store.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/settings_format.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// from_chars stops at the first character it cannot use, so the end is compared too: as an int,
// "12" gives 12, but "12px", "0.5" and "" give nothing. A number out of range fails through ec.
template <typename T>
std::optional<T> parseWhole(const std::string& text) {
  T out{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return out;
}

std::optional<int> asInt(const SettingsStore::Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (auto* f = std::get_if<float>(&v)) {
    // The largest int rounds up to 2147483648 as a float, one past the range, hence the strict <
    // there; the smallest is exact, hence >=. A cast from outside the range would be undefined
    // behaviour. Inside it the fraction is cut: 2.9 gives 2.
    if (std::isfinite(*f) && *f >= static_cast<float>(std::numeric_limits<int>::min()) &&
        *f < static_cast<float>(std::numeric_limits<int>::max())) {
      return static_cast<int>(*f);
    }
    return std::nullopt;
  }
  return parseWhole<int>(std::get<std::string>(v));
}

std::optional<float> asFloat(const SettingsStore::Value& v) {
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0f : 0.0f;
  return parseWhole<float>(std::get<std::string>(v));
}

std::optional<bool> asBool(const SettingsStore::Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i != 0;
  if (auto* f = std::get_if<float>(&v)) return *f != 0.0f;
  const std::string& s = std::get<std::string>(v);
  // The match is exact: the strings "True" and "2" give nothing, although the int 2 is true.
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  return std::nullopt;
}

std::string asString(const SettingsStore::Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float: 0.1f
  // gives "0.1".
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(v));
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// The first free name of "<file>.bad", "<file>.bad.1", ... so no earlier bad file is lost.
std::string asideName(const std::string& path) {
  std::string name = path + ".bad";
  std::error_code ec;
  // With an error code, exists() returns false on failure instead of throwing, which also ends the
  // loop.
  for (int n = 1; fs::exists(name, ec); ++n) name = path + ".bad." + std::to_string(n);
  return name;
}

// A store of a few small values is a few hundred bytes; a larger file is not one of ours.
constexpr size_t kMaxFileBytes = size_t{4} << 20;

}  // namespace

SettingsStore& SettingsStore::instance() {
  static SettingsStore store;
  return store;
}

void SettingsStore::open(const std::string& fullPath) {
  path_ = fullPath;
  // Set before loading, so that a missing or refused file still counts as opened and later calls
  // do not load it again.
  opened_ = true;
  values_.clear();
  files::removeStaleTemporaries(path_);
  files::FileBytes file = files::readRegularFile(path_, kMaxFileBytes);
  if (file.missing) return;
  std::string why = file.problem;
  if (file.bytes) {
    if (auto values = settings_format::parse(*file.bytes, why)) {
      values_ = std::move(*values);
      return;
    }
  }
  // The next save() writes to path_, so a file left there would be replaced.
  std::string aside = asideName(path_);
  if (std::rename(path_.c_str(), aside.c_str()) == 0) {
    log("settings: %s does not load (%s); kept as %s, starting empty", path_.c_str(), why.c_str(),
        aside.c_str());
  } else {
    log("settings: %s does not load (%s) and cannot be moved aside (%s); starting empty",
        path_.c_str(), why.c_str(), std::strerror(errno));
  }
}

void SettingsStore::ensureOpen() {
  if (!opened_) open(files::writableDir() + "settings.json");
}

// The pointer leads into values_ and holds only until that entry is erased or the store is
// re-opened; the getters use it at once.
const SettingsStore::Value* SettingsStore::find(const std::string& key) {
  ensureOpen();
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool SettingsStore::getBool(const std::string& key, bool def) {
  const Value* v = find(key);
  return v ? asBool(*v).value_or(def) : def;
}

int SettingsStore::getInt(const std::string& key, int def) {
  const Value* v = find(key);
  return v ? asInt(*v).value_or(def) : def;
}

float SettingsStore::getFloat(const std::string& key, float def) {
  const Value* v = find(key);
  return v ? asFloat(*v).value_or(def) : def;
}

std::string SettingsStore::getString(const std::string& key, const std::string& def) {
  const Value* v = find(key);
  // Every entry has a text form, so def serves only for an absent key.
  return v ? asString(*v) : def;
}

void SettingsStore::setBool(const std::string& key, bool value) { set(key, value); }
void SettingsStore::setInt(const std::string& key, int value) { set(key, value); }
void SettingsStore::setFloat(const std::string& key, float value) { set(key, value); }
void SettingsStore::setString(const std::string& key, const std::string& value) { set(key, value); }

// The entry takes the new value's type as well: setInt over a string leaves an int.
void SettingsStore::set(const std::string& key, Value value) {
  ensureOpen();
  values_[key] = std::move(value);
  save();
}

void SettingsStore::remove(const std::vector<std::string>& keys) {
  ensureOpen();
  size_t removed = 0;
  // erase() returns 0 or 1, so a key listed twice counts once.
  for (const std::string& key : keys) removed += values_.erase(key);
  if (removed > 0) save();
}

void SettingsStore::save() {
  if (!files::writeAtomically(path_, settings_format::serialize(values_))) {
    log("settings: %s not saved; the values stay in memory", path_.c_str());
  }
}

nlohmann::json SettingsStore::entries() {
  ensureOpen();
  return settings_format::toJson(values_);
}

// Applies the same size limit and parser as open(), but touches neither the store nor the file's
// name.
bool SettingsStore::fileLoads(const std::string& fullPath) {
  files::FileBytes file = files::readRegularFile(fullPath, kMaxFileBytes);
  std::string why;
  return file.bytes && settings_format::parse(*file.bytes, why).has_value();
}

}  // namespace engine
