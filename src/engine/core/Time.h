#pragma once
// The running engine's frame time, published by its frame loop once per frame for the
// per-frame code of components; never a clock. Engine machinery (routines, tweens, the
// frame loop itself) takes the frame and its time from the engine that steps it instead.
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
  static void Publish(int64_t frame, double time, float delta) {
    s_frame = frame;
    s_time = time;
    s_delta = delta;
  }

 private:
  static inline float s_delta = 0;
  static inline double s_time = 0;
  static inline int64_t s_frame = 0;
  static inline float s_fixed = 0;
};

}  // namespace eng
