#pragma once
// A polyline of a width and colour, through points in world space (or in
// the object's local space when useWorldSpace is false). Joints are filled
// so that a bent line has no notches.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  float width = 0.05f;  // world units
  Color color;
  bool useWorldSpace = true;
  bool loop = false;  // joins the last point back to the first

  void Draw(const DrawContext& context) override;
};

}  // namespace eng
