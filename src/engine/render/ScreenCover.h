#pragma once
// Keeps its object's scale so that a sprite one world unit across covers a
// camera's whole view in every orientation (full-screen fades). Sized to the
// view, not far beyond it, because drawing costs grow with the covered area.

#include "engine/core/Component.h"

namespace eng {

class Camera;

class ScreenCover : public Component {
 public:
  // The camera whose view is covered; the main camera when null.
  Camera* camera = nullptr;
  float margin = 1.05f;

  void Awake() override { Fit(); }
  void Update() override { Fit(); }
  void Fit();
};

}  // namespace eng
