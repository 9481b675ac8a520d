// The animator controller reader, and the curves of what it accepts: between
// two keys a curve never leaves the values of those keys.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/render/AnimatorController.h"

namespace {

// Far from float's limits, where the curve's arithmetic itself overflows.
bool Moderate(const eng::Keyframe& k) { return std::abs(k.time) <= 1e6f && std::abs(k.value) <= 1e6f; }

void CheckSegments(const eng::Curve& curve) {
  const auto& keys = curve.keys();
  if (!std::all_of(keys.begin(), keys.end(), Moderate)) return;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const eng::Keyframe &a = keys[i], &b = keys[i + 1];
    fuzz::Check(a.time <= b.time, "keys sorted by time");
    if (!(a.time < b.time)) continue;
    float slack = 1e-4f * (1 + std::max(std::abs(a.value), std::abs(b.value)));
    for (float s : {0.25f, 0.5f, 0.75f}) {
      float t = a.time + (b.time - a.time) * s;
      if (!(t > a.time && t < b.time)) continue;  // too close to tell apart
      float v = curve.Evaluate(t);
      fuzz::Check(std::isfinite(v), "a finite value between finite keys");
      fuzz::Check(v >= std::min(a.value, b.value) - slack && v <= std::max(a.value, b.value) + slack,
                  "no overshoot between two keys");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto c = eng::AnimatorController::Parse(fuzz::Text(data, size), error);
  if (!c) {
    fuzz::Check(!error.empty(), "a refused controller has a reason");
    return 0;
  }
  fuzz::Check(c->Find(c->defaultState()) != nullptr, "the default state exists");
  for (const auto& [name, state] : c->states()) {
    fuzz::Check(state.length > 0, "states have a positive length");
    for (const auto& track : state.tracks) {
      CheckSegments(track.curve);
      for (size_t i = 1; i < track.frames.size(); ++i)
        fuzz::Check(track.frames[i - 1].first <= track.frames[i].first, "sprite frames sorted by time");
    }
  }
  return 0;
}
