// The main-thread queue. BM_DrainCallbacks: one frame's drain of 1,000 queued
// plug-in callbacks (each hands a short text to its handler), timed over the
// dispatcher's Update alone ("ns_per_callback"). BM_AppendFromFourThreads:
// four threads appending at once, each append one lock and one push
// ("ns_per_append" per thread, so contention shows; "appends_per_s" of all).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "sdk/UMTD.h"

namespace {

// A callback as the bridge queues one: the plug-in's answer, forwarded to its handler.
UMTD::Action Callback(int64_t& sum, int i) {
  return [&sum, answer = std::string("client-id-") + std::to_string(i)] { sum += int64_t(answer.size()); };
}

void BM_DrainCallbacks(benchmark::State& state) {
  const int n = int(state.range(0));
  eng::Engine engine;
  UMTD* dispatcher = eng::GameObject::Create("UMTD")->AddComponent<UMTD>();
  engine.Step(1.0f / 60);  // awake
  int64_t sum = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < n; ++i) UMTD::Enqueue(Callback(sum, i));
    state.ResumeTiming();
    dispatcher->Update();
  }
  benchmark::DoNotOptimize(sum);
  state.counters["ns_per_callback"] =
      benchmark::Counter(double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrainCallbacks)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The dispatcher exists (as in play), so an append does not look for one in vain.
struct Dispatcher {
  eng::Engine engine;
  Dispatcher() {
    eng::GameObject::Create("UMTD")->AddComponent<UMTD>();
    engine.Step(1.0f / 60);
  }
};

// Fixed iterations: nothing drains while measured, so the queue holds every append.
void BM_AppendFromFourThreads(benchmark::State& state) {
  static Dispatcher dispatcher;  // made once, by the first thread here
  int64_t sum = 0;
  if (state.thread_index() == 0) UMTD::Clear();
  for (auto _ : state) UMTD::Enqueue(Callback(sum, 7));
  if (state.thread_index() == 0) state.counters["queued"] = double(UMTD::Pending());
  // The time one thread spends per append while the others append too, and all threads' appends per second.
  state.counters["ns_per_append"] = benchmark::Counter(
      double(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert | benchmark::Counter::kAvgThreads);
  state.counters["appends_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AppendFromFourThreads)->Threads(1)->Threads(4)->Iterations(250000)->UseRealTime();

}  // namespace
