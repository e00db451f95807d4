// The settings file loader on any bytes: a file it accepts is written back and read again to
// the same values, and every typed getter reads every entry without undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/settings_format.h"
#include "engine/io/settings_store.h"
#include "fuzz_check.h"

namespace {

const std::string& storePath() {
  static const std::string path = fuzz::scratchFolder("settings") + "settings.json";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string why;
  std::optional<engine::settings_format::Values> values = engine::settings_format::parse(text, why);
  if (!values) {
    FUZZ_REQUIRE(!why.empty());
    return 0;
  }
  const std::string written = engine::settings_format::serialize(*values);
  std::optional<engine::settings_format::Values> again =
      engine::settings_format::parse(written, why);
  FUZZ_REQUIRE(again.has_value());
  FUZZ_REQUIRE(engine::settings_format::toJson(*again) == engine::settings_format::toJson(*values));

  FUZZ_REQUIRE(fuzz::writeInput(storePath(), text));
  engine::SettingsStore& store = engine::SettingsStore::instance();
  store.open(storePath());
  for (const auto& [name, value] : *values) {
    store.getBool(name, false);
    store.getInt(name, 0);
    store.getFloat(name, 0);
    store.getString(name, "");
  }
  return 0;
}
