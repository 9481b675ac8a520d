/*
 * Measures frames in seconds of SDL's performance counter and holds the calling thread until a
 * frame's time is used up.
 */
#include "engine/platform/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

double FramePacer::WaitSeconds(double frameStart, double now) {
  if (s_fps <= 0) return 0;
  return std::max(0.0, 1.0 / s_fps - (now - frameStart));
}

double FramePacer::Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

void FramePacer::Pace(double frameStart) {
  if (s_fps > 0) SleepUntil(frameStart + 1.0 / s_fps);
}

void FramePacer::SleepUntil(double deadline) {
  // With 10 ms left this sleeps 9 ms and spins for the last one; a passed deadline does neither.
  double wait = deadline - Now();
  // Sleep whole milliseconds, then spin the last one: SDL_Delay may oversleep.
  if (wait > 0.002) SDL_Delay(Uint32((wait - 0.001) * 1000));
  while (Now() < deadline) {
  }
}

}  // namespace eng
