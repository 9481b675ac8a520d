#pragma once
// The frame's touch list, as game code reads it. Pointer sources (SDL fingers,
// the mouse's left button, an input script) push events into pointers(); at
// the input phase of each frame the list is rebuilt and the touches that begin
// or end go into the event trace as "input" lines.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"

namespace eng {

class Engine;

class Input {
 public:
  static const std::vector<Touch>& touches();
  static int touchCount() { return int(touches().size()); }
  static const Touch& GetTouch(int index) { return touches().at(size_t(index)); }
  // A press began this frame while no other finger was down (a tap or a click).
  static bool PrimaryPressBegan() { return PrimaryPress() != nullptr; }
  static const Touch* PrimaryPress();

  // Screen pixels to a world point on the main camera's plane (where hit-test rays
  // start). The camera installs its mapping; until then a camera 2 world units
  // high at (0, 0, -10) is assumed.
  using ScreenToWorldFn = std::function<Vec3(Vec2 screen)>;
  static void SetScreenToWorld(ScreenToWorldFn fn);  // empty: back to the default
  static Vec3 ScreenToWorld(Vec2 screen);
  static Vec3 DefaultScreenToWorld(Vec2 screen);

  // Where sources push their events.
  static TouchTracker& pointers();
  // Called at the start of every input phase, before the list is built (scripts).
  static int AddFeeder(std::function<void()> feeder);
  static void RemoveFeeder(int id);

  // Starts input for this engine: clears all state and builds the list at every
  // frame's input phase. Window events reach it through SdlEvents.
  static void Attach(Engine& engine);
  static void BeginFrame();
  static void Reset();
};

}  // namespace eng
