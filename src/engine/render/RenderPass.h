#pragma once
// Draws a frame: every camera in depth order, and through each every shown
// renderer it sees, by sorting order and then from far to near.

#include <vector>

namespace eng {

class Camera;
class Renderer;

class RenderPass {
 public:
  static void DrawFrame();
  // The renderers a camera draws, in drawing order.
  static std::vector<Renderer*> Visible(const Camera& camera);
};

}  // namespace eng
