#pragma once
// The current engine's frame time, for the per-frame code of components; never a clock.
// It shows the clock of the newest live engine, which its frame loop advances once per
// frame. Engine machinery (routines, tweens, the frame loop itself) takes the frame and
// its time from the engine or runner that steps it instead.
// In headless runs every frame has the same fixed step, so runs repeat exactly.

#include <cstdint>

namespace eng {

class Time {
 public:
  static float deltaTime();     // seconds since the previous frame
  static double time();         // game seconds since start, summed frame times
  static int64_t frameCount();  // 1 during the first frame
  static bool fixedStep() { return s_fixed > 0; }
  static float fixedStepSeconds() { return s_fixed; }

  // Frame loop only.
  static void SetFixedStep(float seconds) { s_fixed = seconds; }

 private:
  static inline float s_fixed = 0;
};

}  // namespace eng
