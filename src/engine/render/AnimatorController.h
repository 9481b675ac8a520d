#pragma once
// Animation states read from "<path>.anim.json":
//   {"default":"Walk",
//    "states":{"Walk":{"loop":true,"length":1.0,"next":"Idle","tracks":[
//      {"target":"Body/Head","property":"rotation.z","keys":[[0,0],[0.5,10],[1,0]]},
//      {"target":"","property":"sprite","frames":[[0,"Game/.."],[0.5,"Game/.."]]}]}},
//    "triggers":{"Work":"Work"}}
// Numeric tracks pass smoothly through their keys (eng::Curve); sprite tracks
// switch at their frames. Targets are paths below the animated object ("" is
// the object itself). A state that does not loop holds its last pose, or
// goes on to "next" when given.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Curve.h"

namespace eng {

enum class AnimProperty { PositionX, PositionY, PositionZ, RotationZ, Scale, ScaleX, ScaleY, ColorA, Sprite };

struct AnimTrack {
  std::string target;
  AnimProperty property = AnimProperty::PositionX;
  Curve curve;
  std::vector<std::pair<float, std::string>> frames;  // sprite swaps, by time
};

struct AnimState {
  bool loop = true;
  float length = 1;
  std::string next;
  std::vector<AnimTrack> tracks;
};

class AnimatorController {
 public:
  // Cached by path; nullptr (and a log line) when missing or broken.
  static std::shared_ptr<const AnimatorController> Load(const std::string& path);
  // nullptr and `error` set when the text is not a controller.
  static std::shared_ptr<const AnimatorController> Parse(const std::string& json, std::string& error);

  const std::string& defaultState() const { return default_; }
  const AnimState* Find(const std::string& state) const;
  // The state a trigger leads to; nullptr for an unknown trigger.
  const std::string* TriggerState(const std::string& trigger) const;
  const std::map<std::string, AnimState>& states() const { return states_; }

 private:
  std::string default_;
  std::map<std::string, AnimState> states_;
  std::map<std::string, std::string> triggers_;
};

}  // namespace eng
