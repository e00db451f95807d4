// The cost of one settings change: every set rewrites the whole file atomically (write, fsync,
// rename, fsync of the folder), with stores of a few and of many entries.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/io/settings_store.h"

namespace {

void BM_SettingsSet(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "nolu-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  engine::SettingsStore& store = engine::SettingsStore::instance();
  store.open(dir + "/settings.json");
  for (int i = 0; i < state.range(0); ++i) {
    store.setString("entry" + std::to_string(i), "37O-94O12O5O");
  }
  int value = 0;
  for (auto _ : state) store.setInt("counter", ++value);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsSet)->Arg(2)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
