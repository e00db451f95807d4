// One frame of the director with 1,000 nodes, each running a sequence of actions.
#include <benchmark/benchmark.h>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"

namespace {

void BM_FrameUpdate(benchmark::State& state) {
  using namespace engine;
  // The director is a singleton that outlives this function, so it is reset here and at the end to
  // keep one run's scene out of the next.
  Director& director = Director::instance();
  director.reset();
  auto scene = Scene::create();
  auto layer = Layer::create();
  scene->addChild(layer);
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto node = Node::create();
    node->setPosition(static_cast<float>(i % 1024), static_cast<float>(i % 768));
    // One round lasts 0.5 + 0.25 + 0.3 + 0.1 + 0.5 + 0.25 + 0.1 = 2 s, about 120 ticks. The two
    // moves cancel and the scale returns to 1, so nodes do not drift over a long run.
    node->runAction(RepeatForever::create(Sequence::create(
        {MoveBy::create(0.5f, {10, 0}), EaseBounceOut::create(ScaleTo::create(0.25f, 1.3f)),
         Spawn::create({RotateBy::create(0.3f, 30), FadeTo::create(0.3f, 128)}),
         DelayTime::create(0.1f), CallFunc::create([] {}), MoveBy::create(0.5f, {-10, 0}),
         ScaleTo::create(0.25f, 1.0f), FadeIn::create(0.1f)})));
    layer->addChild(node);
  }
  director.runWithScene(scene);
  for (auto _ : state) director.tick(1 / 60.f);
  state.SetItemsProcessed(state.iterations() * count);
  director.reset();
}
BENCHMARK(BM_FrameUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
