// The animator controller reader, and sampling every track of what it accepts.
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/render/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto c = eng::AnimatorController::Parse(fuzz::Text(data, size), error);
  if (!c) {
    fuzz::Check(!error.empty(), "a refused controller has a reason");
    return 0;
  }
  fuzz::Check(c->Find(c->defaultState()) != nullptr, "the default state exists");
  float sum = 0;
  for (const auto& [name, state] : c->states()) {
    fuzz::Check(state.length > 0, "states have a positive length");
    for (const auto& track : state.tracks)
      for (float t : {-1.0f, 0.0f, state.length / 3, state.length, state.length * 2}) sum += track.curve.Evaluate(t);
  }
  volatile float keep = sum;  // the samples must be computed
  (void)keep;
  return 0;
}
