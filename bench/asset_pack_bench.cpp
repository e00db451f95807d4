// The whole asset pack from content/; the target is under two minutes on two threads (run it
// under `taskset -c 0,1` to hold it to two cores).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "generate.h"
#include "speech.h"

namespace {

void BM_WholePack(benchmark::State& state) {
  assetgen::setSpeechProgram(NOLU_ASSETS_TOOL);
  const auto out = std::filesystem::temp_directory_path() / "nolu-pack-bench";
  for (auto _ : state) {
    std::filesystem::remove_all(out);
    assetgen::generatePack(
        {NOLU_CONTENT_DIR, out, static_cast<unsigned>(state.range(0)), "", true});
  }
  std::filesystem::remove_all(out);
}
BENCHMARK(BM_WholePack)->Arg(2)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
