#pragma once
// Target frame rate of a windowed run: the loop sleeps out the rest of each
// frame. 0 or less: no pacing beyond the display's vertical sync. A headless
// run paced to real time sleeps until each frame's due time (SleepUntil).

namespace eng {

class FramePacer {
 public:
  static void SetTargetFrameRate(int fps) { s_fps = fps; }
  static int targetFrameRate() { return s_fps; }
  // Seconds still to wait for a frame that began at `frameStart` (seconds) at `now`.
  static double WaitSeconds(double frameStart, double now);
  // Sleeps that long (window loop); times in seconds of SDL's performance counter.
  static void Pace(double frameStart);
  // Sleeps until `deadline` (seconds of Now()); at once when it has passed.
  static void SleepUntil(double deadline);
  static double Now();

 private:
  static inline int s_fps = 0;
};

}  // namespace eng
