#pragma once
// Base of everything drawn. Within a camera, drawables go by sorting order
// (lower first), then from far to near (larger z first). Shown = enabled.

#include <vector>

#include "engine/core/Component.h"

namespace eng {

class DrawContext;

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  int sortingOrder = 0;
  bool shown() const { return enabled; }
  void SetShown(bool shown) { enabled = shown; }

  virtual void Draw(const DrawContext& context) = 0;

  // Every renderer in creation order.
  static const std::vector<Renderer*>& All();
};

}  // namespace eng
