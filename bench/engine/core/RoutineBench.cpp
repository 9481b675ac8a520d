// One frame with N objects, each running a tween routine along a curve that
// moves its object. Reported per routine per frame ("ns_per_routine").

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"

namespace {

void BM_FrameWithTweens(benchmark::State& state) {
  const int n = int(state.range(0));
  eng::Engine engine;
  eng::Curve curve({{0, 0}, {0.3f, 2}, {0.7f, -1}, {1, 0}});
  for (int i = 0; i < n; ++i) {
    auto* go = eng::GameObject::Create("obj");
    eng::Transform* t = &go->transform();
    // Slow enough never to end while measured.
    go->StartRoutine("IEMove", eng::TweenCurve(1e-7f, curve, [t](float v) { t->setLocalPosition({v, v * 0.5f, 0}); }));
  }
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  state.counters["ns_per_routine"] =
      benchmark::Counter(double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
