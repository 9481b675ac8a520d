#pragma once
// The trace's "targets" line: {"ev":"targets","items":[{"name":..,"x":..,"y":..}]},
// x and y being normalised screen points (0..1, y down). The game lists its own
// touchable things; other layers (the SDK's screens, drawn by their own camera)
// add theirs through a source, so that scripts and the player can tap them by name.

#include <functional>
#include <string>

#include "engine/automation/EventTrace.h"
#include "engine/core/Math.h"

namespace eng {

class Camera;

class TargetLine {
 public:
  using Items = EventTrace::Fields;  // an array
  using Source = std::function<void(Items& items)>;

  static int AddSource(Source source);
  static void RemoveSource(int id);
  // Appends {name, x, y} for a world point seen by `camera`; nothing when it is off screen.
  static void Add(Items& items, const std::string& name, const Camera& camera, Vec3 world);
  // `items`, then every source's.
  static Items Collect(Items items);
  // Writes the line of Collect(items).
  static void Emit(Items items);
};

}  // namespace eng
