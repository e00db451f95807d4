// What the simulator costs on top of the application: parsing script lines, writing trace lines,
// and the host's frame loop with a trace listener. Tells how many scripted events a run of the
// monkey or a long tour can afford.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/headless/host.h"
#include "engine/platform/platform.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"
#include "tools/sim/script.h"
#include "tools/sim/temp_folder.h"
#include "tools/sim/trace_line.h"

namespace {

void BM_ParseScriptLine(benchmark::State& state) {
  const std::vector<std::string> lines = {
      "wait 0.25",   "tap 512.5 384",
      "down 10 20",  "move 30 40",
      "up 30 40",    "key back",
      "# a comment", "web start https://example.test/brand/nolu?lang=id"};
  for (auto _ : state) {
    for (const std::string& line : lines) benchmark::DoNotOptimize(sim::parseLine(line));
  }
  // Items are lines, 8 an iteration with the comment line among them, so the rate reads as lines
  // per second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_ParseScriptLine);

void BM_TraceLine(benchmark::State& state) {
  // Built once outside the loop, so that only turning the event into a line is timed.
  const nlohmann::json event = {
      {"t", 12.517}, {"ev", "audio"}, {"op", "play"}, {"file", "sfx/touch.ogg"},
      {"id", 42},    {"loop", false}, {"volume", 1.0}};
  for (auto _ : state) benchmark::DoNotOptimize(sim::traceLine(event));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TraceLine);

// An application with one empty scene and no work of its own, so that the frames timed below show
// mostly the cost of the host and the director.
class IdleApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override {
    engine::Director& director = engine::Director::instance();
    director.setView(engine::platform().createView("bench"));
    director.runWithScene(engine::Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

void BM_HostFrames(benchmark::State& state) {
  sim::TempFolder folder;
  std::filesystem::create_directories(folder.path() + "/assets");
  // Declared before the host and so destroyed after it. The launch callback fills it through a
  // reference, which has to stay valid while the host may use it. The folder comes first of all
  // and outlives both.
  std::unique_ptr<IdleApp> app;
  engine::headless::Host host({{folder.path() + "/assets"}, folder.path() + "/data"});
  // Set before launch, so that events sent during the launch are also written as lines, as in a
  // traced run.
  host.setListener([](const nlohmann::json& e) { benchmark::DoNotOptimize(sim::traceLine(e)); });
  host.launch([&app] { app = std::make_unique<IdleApp>(); });
  for (auto _ : state) host.advanceFrames(60);
  state.SetItemsProcessed(state.iterations() * 60);  // frames
}
BENCHMARK(BM_HostFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
