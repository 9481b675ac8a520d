#pragma once
// Keyframed curve: maps time to value through its keys. Between keys it is a
// cubic Hermite curve whose tangents are computed from the neighbouring keys;
// before the first and after the last key it holds the end values.
//
// Tangent rule: end keys are flat; an inner key takes the slope through its two
// neighbours, made flat where the key is a peak or a valley, and limited so that
// no segment overshoots its two keys (a monotone run of keys gives a monotone
// curve, a pop-in peak is the curve's maximum).

#include <vector>

namespace eng {

struct Keyframe {
  float time = 0;
  float value = 0;
};

class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Keyframe> keys);

  void AddKey(float time, float value);  // keeps keys sorted by time
  float Evaluate(float t) const;         // 0 for an empty curve
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  void ComputeTangents();
  std::vector<Keyframe> keys_;
  std::vector<float> tangents_;
};

}  // namespace eng
