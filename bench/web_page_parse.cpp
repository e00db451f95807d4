// Reading a page's links: an ordinary page, and one tag of 400,000 attributes (the parser's own
// attribute handling grows with their square, so the page bounds them first).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/sdl/web/page_parser.h"

namespace {

std::string pageWithLinks(int links) {
  std::string html = "<html><head><title>More stories</title></head><body>";
  for (int i = 0; i < links; ++i) {
    html += "<p><a href='/title/" + std::to_string(i) + "'><img src='i.png' alt='Title " +
            std::to_string(i) + "'></a></p>";
  }
  return html + "</body></html>";
}

std::string tagWithAttributes(int attributes) {
  std::string html = "<a href='/x'>x</a><div";
  for (int i = 0; i < attributes; ++i) html += " a" + std::to_string(i);
  return html + ">text</div>";
}

void BM_ParseOrdinaryPage(benchmark::State& state) {
  const std::string html = pageWithLinks(200);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::sdl::web::parsePage(html, "https://apps.example.com/brand"));
  }
}
BENCHMARK(BM_ParseOrdinaryPage)->Unit(benchmark::kMillisecond);

void BM_ParseTagOfManyAttributes(benchmark::State& state) {
  const std::string html = tagWithAttributes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::sdl::web::parsePage(html, "https://apps.example.com/brand"));
  }
}
BENCHMARK(BM_ParseTagOfManyAttributes)->Arg(25000)->Arg(400000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
