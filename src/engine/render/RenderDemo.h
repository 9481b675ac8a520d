#pragma once
// A scene with every kind of drawable on screen at once, seen through the
// game camera and a views-style rig camera at (20, 20, -20) drawn over it.
// Used by the drawing tests and by `toothyzoo --demo` to look at.
// Its pictures live in the resource folder "Demo/".

namespace eng {

class GameObject;

class RenderDemo {
 public:
  // Builds the scene in the current world; returns its root.
  static GameObject* Build();
};

}  // namespace eng
