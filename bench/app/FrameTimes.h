#pragma once
// Frames stepped at the fixed step and paced to the wall clock, as a headless
// run with a backend is, each frame's own time kept; and percentiles of them.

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

}  // namespace bench
