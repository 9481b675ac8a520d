#pragma once
// Builds the views rig from its resource template (JSON: the camera, the two
// curves, the textures, the depths and drawing orders of the fader, the
// full-screen layer and its views, and each view's editor values).

#include <string>

#include "engine/core/Math.h"

class TambroViews;

class TambroViewsTemplate {
 public:
  // The rig at `position`, not yet initialised; nullptr (and a log line) when the template is missing or broken.
  static TambroViews* Instantiate(const std::string& path, eng::Vec3 position);
};
