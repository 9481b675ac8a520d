#pragma once
// Moves a figure with all its pictures under a given sorting order and scales
// it (a patient stepping into the doorway, behind the door's leaf), and puts
// it back as it was.

#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Renderer;
class Transform;
}  // namespace eng

class FigureLayer {
 public:
  // Remembers the figure's scale and its pictures' orders, then shifts the
  // orders so that the highest lies just under `order` (their own order kept).
  // A second call before Restore keeps what the first remembered.
  void Under(eng::Transform& figure, int order);
  // The remembered scale times `factor`.
  void Scale(float factor);
  // Back to the remembered scale and orders; nothing when nothing was remembered.
  void Restore();

 private:
  eng::Transform* figure_ = nullptr;
  eng::Vec3 scale_;
  std::vector<std::pair<eng::Renderer*, int>> orders_;
};
