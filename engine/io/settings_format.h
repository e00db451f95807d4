// The settings file's JSON form: {name: {"type": "bool"|"int"|"float"|"string", "value": ...}}.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/io/settings_store.h"

namespace engine::settings_format {

using Values = std::map<std::string, SettingsStore::Value>;

// Nullopt when the text is not JSON of that shape; why then says what is wrong.
std::optional<Values> parse(const std::string& text, std::string& why);
nlohmann::json toJson(const Values& values);
// The file's text; strings that are not UTF-8 have their bad bytes replaced.
std::string serialize(const Values& values);

}  // namespace engine::settings_format
