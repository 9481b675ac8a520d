#pragma once
// Behaviour attached to a scene object. The engine calls
//   Awake()                     once, when the object is first active after the component was added,
//   Update()                    every frame while the component is enabled and its object active,
//   OnDeactivate()              when its object stops being active in the hierarchy,
//   OnApplicationPause(paused)  when the application is paused or resumed.
// Frame time comes from eng::Time::deltaTime(); never read a clock.

#include <string>

#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void Update() {}
  virtual void OnDeactivate() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  bool enabled = true;
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool isActiveAndEnabled() const;

  // Timed sequences hosted on this component's object.
  void StartRoutine(std::string name, Routine routine);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();
  bool IsRoutineRunning(const std::string& name) const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool awoken_ = false;
  bool destroyed_ = false;
};

}  // namespace eng
