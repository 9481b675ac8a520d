/*
 * Interpolates smoothly between sorted keys without overshooting them. Both ways of adding keys
 * sort them and then recompute all tangents, so tangents_ matches keys_ index for index whenever
 * Evaluate reads it.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace eng {

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  ComputeTangents();
}

void Curve::AddKey(float time, float value) {
  // Lands after keys of equal time, the same order the constructor's stable sort gives.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, Keyframe{time, value});
  ComputeTangents();
}

void Curve::ComputeTangents() {
  size_t n = keys_.size();
  // Zero is the result for end keys and for each key the loop skips.
  tangents_.assign(n, 0.0f);
  for (size_t i = 1; i + 1 < n; ++i) {
    const Keyframe &a = keys_[i - 1], &k = keys_[i], &b = keys_[i + 1];
    float dl = k.value - a.value, dr = b.value - k.value;
    if (dl * dr <= 0) continue;  // peak, valley or plateau: flat
    float span = b.time - a.time;
    if (span <= 0) continue;
    float m = (b.value - a.value) / span;
    // Limit so neither neighbouring segment overshoots (Fritsch-Carlson).
    float hl = k.time - a.time, hr = b.time - k.time;
    // Keys (0,0), (1,1), (2,10) give the middle one a slope of 10 / 2 = 5, which the left segment
    // limits to 3 * 1 / 1 = 3. A neighbour at the same time sets no limit, as its width would
    // divide by zero.
    if (hl > 0) m = std::copysign(std::min(std::abs(m), 3 * std::abs(dl) / hl), m);
    if (hr > 0) m = std::copysign(std::min(std::abs(m), 3 * std::abs(dr) / hr), m);
    tangents_[i] = m;
  }
}

float Curve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The range checks above leave t strictly between the end keys, so both i and i + 1 exist. Where
  // two keys share a time, t at that time starts from the later one.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  size_t i = size_t(it - keys_.begin()) - 1;
  const Keyframe &a = keys_[i], &b = keys_[i + 1];
  float h = b.time - a.time;
  if (h <= 0) return b.value;
  float s = (t - a.time) / h, s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per unit of time, so they are scaled by h to fit s, which runs from 0 to
  // 1.
  return h00 * a.value + h10 * h * tangents_[i] + h01 * b.value + h11 * h * tangents_[i + 1];
}

}  // namespace eng
