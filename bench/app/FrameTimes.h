#pragma once
// Frames stepped at the fixed step and paced to the wall clock, as a headless
// run with a backend is, each frame's own time kept; percentiles of them and
// the counters of a bench that compares an idle and a busy window.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "PlayedGame.h"
#include "engine/core/Engine.h"
#include "engine/platform/FramePacer.h"

namespace bench {

// Steps `frames` frames, each due on the wall clock one step after the one
// before; appends each frame's own time in milliseconds.
inline void PacedFrames(eng::Engine& engine, int frames, std::vector<double>& ms) {
  double due = eng::FramePacer::Now();
  for (int i = 0; i < frames; ++i) {
    double start = eng::FramePacer::Now();
    engine.Step(kDt);
    ms.push_back((eng::FramePacer::Now() - start) * 1000.0);
    due += kDt;
    eng::FramePacer::SleepUntil(due);
  }
}

inline double Percentile(std::vector<double> ms, double p) {
  if (ms.empty()) return 0;
  auto at = ms.begin() + std::ptrdiff_t(p * double(ms.size() - 1));
  std::nth_element(ms.begin(), at, ms.end());
  return *at;
}

inline size_t FramesOver(const std::vector<double>& ms, double limit) {
  return size_t(std::count_if(ms.begin(), ms.end(), [limit](double m) { return m > limit; }));
}

// The 99th percentiles of both, their difference and the medians.
inline void IdleAndBusyCounters(benchmark::State& state, const std::vector<double>& idle,
                                const std::vector<double>& busy) {
  double idle99 = Percentile(idle, 0.99), busy99 = Percentile(busy, 0.99);
  state.counters["p99_idle_ms"] = idle99;
  state.counters["p99_busy_ms"] = busy99;
  state.counters["added_ms"] = busy99 - idle99;
  state.counters["median_idle_ms"] = Percentile(idle, 0.5);
  state.counters["median_busy_ms"] = Percentile(busy, 0.5);
}

}  // namespace bench
