/*
 * Converts settings values to JSON text and back, each name mapping to an object that holds a type
 * and a value. The stored type is needed because a JSON number alone does not tell an int from a
 * float. Reading is all or nothing: parse hands each entry to parseEntry, and the first one
 * refused ends it with the reason in why.
 */
#include "engine/io/settings_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine::settings_format {
namespace {

using nlohmann::json;

// A float kept as the shortest decimal that reads back as the same float, so the file shows
// 0.1 rather than 0.10000000149011612. JSON has no NaN or infinity: those are kept as text.
json floatForJson(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  char buffer[32];
  // to_chars writes no terminator and strtod needs one, hence the byte held back at the end of the
  // buffer.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, f);
  if (ec != std::errc()) return f;
  *end = '\0';
  // The double nearest to the short text: 0.1f gives "0.1", then the double 0.1, which JSON prints
  // as 0.1.
  return std::strtod(buffer, nullptr);
}

std::optional<SettingsStore::Value> parseEntry(const json& entry, std::string& why) {
  // The order matters: entry is const, and operator[] on a const object requires the key to be
  // present.
  if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
      !entry["type"].is_string()) {
    why = "an entry is not {\"type\", \"value\"}";
    return std::nullopt;
  }
  const std::string type = entry["type"];
  const json& v = entry["value"];
  if (type == "bool" && v.is_boolean()) return SettingsStore::Value(v.get<bool>());
  if (type == "int" && v.is_number_integer()) {
    // The library keeps non-negative parsed integers as unsigned. Read as int64_t,
    // 18446744073709551615 would turn into -1 and pass the range test.
    if (v.is_number_unsigned() ? v.get<uint64_t>() <= std::numeric_limits<int>::max()
                               : v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                     v.get<int64_t>() <= std::numeric_limits<int>::max()) {
      return SettingsStore::Value(v.get<int>());
    }
  }
  // Whole numbers are accepted too, so a value written as 1 reads as 1.0f.
  if (type == "float" && v.is_number()) return SettingsStore::Value(v.get<float>());
  if (type == "float" && v.is_string()) {
    const std::string& text = v.get_ref<const std::string&>();
    if (text == "nan") return SettingsStore::Value(std::numeric_limits<float>::quiet_NaN());
    if (text == "inf") return SettingsStore::Value(std::numeric_limits<float>::infinity());
    if (text == "-inf") return SettingsStore::Value(-std::numeric_limits<float>::infinity());
  }
  if (type == "string" && v.is_string()) return SettingsStore::Value(v.get<std::string>());
  // Reached by an unknown type, a value that does not match its type, and an int out of range such
  // as 2147483648.
  why = "an entry of type \"" + type + "\" holds " + v.dump();
  return std::nullopt;
}

}  // namespace

std::optional<Values> parse(const std::string& text, std::string& why) {
  // With exceptions turned off, malformed text comes back as a discarded value instead of a throw.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    why = "not JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  Values values;
  for (const auto& [name, entry] : doc.items()) {
    auto value = parseEntry(entry, why);
    if (!value) {
      why += " (" + name + ")";
      return std::nullopt;
    }
    values.emplace(name, std::move(*value));
  }
  return values;
}

json toJson(const Values& values) {
  json out = json::object();
  for (const auto& [name, value] : values) {
    json entry;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) {
            entry = {{"type", "bool"}, {"value", v}};
          } else if constexpr (std::is_same_v<T, int>) {
            entry = {{"type", "int"}, {"value", v}};
          } else if constexpr (std::is_same_v<T, float>) {
            entry = {{"type", "float"}, {"value", floatForJson(v)}};
          } else {
            // Whatever is not bool, int or float lands here, so another alternative in Value needs
            // its own branch here and in parseEntry.
            entry = {{"type", "string"}, {"value", v}};
          }
        },
        value);
    out[name] = std::move(entry);
  }
  return out;
}

std::string serialize(const Values& values) {
  // With the replace handler, invalid UTF-8 in a string becomes U+FFFD, where the default handler
  // would throw.
  return toJson(values).dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace engine::settings_format
