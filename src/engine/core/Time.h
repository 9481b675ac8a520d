#pragma once
// Frame time. The frame loop sets it once per frame; game code reads it and never a clock.
// In headless runs every frame has the same fixed step, so runs repeat exactly.

#include <cstdint>

namespace eng {

class Time {
 public:
  static float deltaTime() { return s_delta; }    // seconds since the previous frame
  static double time() { return s_time; }         // game seconds since start, summed frame times
  static int64_t frameCount() { return s_frame; } // 1 during the first frame
  static bool fixedStep() { return s_fixed > 0; }
  static float fixedStepSeconds() { return s_fixed; }

  // Frame loop only.
  static void SetFixedStep(float seconds) { s_fixed = seconds; }
  static void BeginFrame(float delta) {
    s_delta = delta;
    s_time += delta;
    ++s_frame;
  }
  static void Reset() { s_delta = 0; s_time = 0; s_frame = 0; }

 private:
  static inline float s_delta = 0;
  static inline double s_time = 0;
  static inline int64_t s_frame = 0;
  static inline float s_fixed = 0;
};

}  // namespace eng
