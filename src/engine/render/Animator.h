#pragma once
// Plays an AnimatorController on its object and the objects below it.
// Triggers switch states; the controller can be swapped at any time (the
// new one starts in its default state). A disabled animator holds its pose.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace eng {

class Animator : public Component {
 public:
  float speed = 1;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Loads "<path>.anim.json"; a missing controller leaves the animator idle.
  void SetController(const std::string& path);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // Switches to the trigger's state (from its start); an unknown trigger is logged.
  void SetTrigger(const std::string& trigger);
  void Play(const std::string& state);
  const std::string& state() const { return state_; }
  float stateTime() const { return time_; }

  void Update() override;
  // Poses the objects for the current state and time.
  void Apply();

 private:
  void ApplyTrack(const AnimTrack& track, float t);
  std::shared_ptr<const AnimatorController> controller_;
  std::string state_;
  float time_ = 0;
};

}  // namespace eng
