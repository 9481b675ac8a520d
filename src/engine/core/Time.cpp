#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace eng {

// Before the first engine and after the last, the clock stands at its start.
float Time::deltaTime() {
  const Engine* e = Instances<Engine>::Newest();
  return e ? e->delta() : 0.0f;
}

double Time::time() {
  const Engine* e = Instances<Engine>::Newest();
  return e ? e->time() : 0.0;
}

int64_t Time::frameCount() {
  const Engine* e = Instances<Engine>::Newest();
  return e ? e->frame() : 0;
}

}  // namespace eng
