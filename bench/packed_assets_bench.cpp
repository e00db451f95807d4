// Every picture of the build's asset pack read through the file utilities, from the pack folder
// and from the same pack zipped as an Android package holds it (build/assets.zip), and the cost
// of opening the archive (its central directory is read once).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/io/asset_source.h"
#include "engine/io/files.h"

namespace {

const std::string kFolder = NOLU_DEFAULT_ASSET_DIR;
const std::string kZip = kFolder + ".zip";

std::vector<std::string> pictures() {
  std::vector<std::string> names;
  auto folder = engine::files::AssetSource::open(kFolder);
  for (const auto& name : folder->list()) {
    if (name.rfind("gfx/", 0) == 0) names.push_back(name);
  }
  return names;
}

void BM_ReadEveryPicture(benchmark::State& state) {
  const std::vector<std::string> names = pictures();
  engine::files::setSearchPaths({state.range(0) == 0 ? kFolder : kZip});
  int64_t bytes = 0;
  for (auto _ : state) {
    for (const auto& name : names) {
      auto data = engine::files::readAll(name);
      if (!data) {
        state.SkipWithError(("cannot read " + name).c_str());
        return;
      }
      bytes += static_cast<int64_t>(data->size());
    }
  }
  state.SetBytesProcessed(bytes);
  state.SetLabel((state.range(0) == 0 ? "folder, " : "zip, ") + std::to_string(names.size()) +
                 " pictures");
  engine::files::setSearchPaths({});
}
BENCHMARK(BM_ReadEveryPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OpenPackZip(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::files::AssetSource::open(kZip));
}
BENCHMARK(BM_OpenPackZip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
