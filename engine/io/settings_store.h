// The key-value settings store (bool, int, float, string with defaults), kept in one file in
// the writable directory and rewritten atomically on every change, so that a crash at any moment
// loses nothing already saved. A file that does not parse, is larger than 4 MiB or is no regular
// file at all (a FIFO, a device, a folder: never opened for reading, so nothing blocks) is
// reported once, kept aside as "<file>.bad" (or "<file>.bad.N" when that name is taken), and the
// store starts empty. A write that fails is logged; the values stay in memory and the old file
// stays as it was. Opening removes the temporary files of writes killed half-way.
//
// The typed getters convert an entry of another type where the meaning is plain, as a store of
// untyped text would: getString gives the text of any entry ("12", "0.5", "true"); getInt and
// getFloat read numbers, bools (0/1) and strings that hold a whole number; getBool reads bools,
// numbers (non-zero is true) and the strings "true"/"1"/"false"/"0". Anything else gives the
// default.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class SettingsStore {
 public:
  static SettingsStore& instance();
  // Opens (or re-opens) the store at fullPath; the default is writableDir() + "settings.json".
  void open(const std::string& fullPath);
  const std::string& path() const { return path_; }

  bool getBool(const std::string& key, bool def);
  int getInt(const std::string& key, int def);
  float getFloat(const std::string& key, float def);
  std::string getString(const std::string& key, const std::string& def);
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  // Removes the entries that exist, with one write of the file (none when nothing goes).
  void remove(const std::vector<std::string>& keys);

  // name -> {"type": "bool"|"int"|"float"|"string", "value": ...}; also the file's format.
  nlohmann::json entries();
  // Whether the file on disk loads (for the reliability checks); false for a missing file.
  static bool fileLoads(const std::string& fullPath);

  using Value = std::variant<bool, int, float, std::string>;

 private:
  void ensureOpen();
  void set(const std::string& key, Value value);
  const Value* find(const std::string& key);
  void save();
  std::string path_;
  bool opened_ = false;
  std::map<std::string, Value> values_;
};

}  // namespace engine
