#pragma once
// The SDK's views root as its parts see it.

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace eng {
class Camera;
class Text;
}  // namespace eng

class ITambroViews {
 public:
  virtual ~ITambroViews() = default;
  virtual eng::Camera* _camera() = 0;
  // x of the left screen edge relative to the root; the visible size (2 units high). Zero before the first layout.
  virtual float _xLeft() = 0;
  virtual eng::Vec2 _screenFullSize() = 0;
  virtual const eng::Curve& _acButtonClick() = 0;
  virtual const eng::Curve& _acLerpScroll() = 0;
  virtual eng::Color GetButtonColorActive() = 0;
  virtual eng::Color GetButtonColorDisabled() = 0;
  // Queues a layout for an orientation code (1, 2 portrait; 3, 4 landscape).
  virtual void ChangeOrientation(int _orientation) = 0;
  // Every view reads its texts again.
  virtual void SetLanguage() = 0;
  // World width of the text as one line (its widest line); of its longest word.
  virtual float GetWidthTextMesh(const eng::Text& _text) = 0;
  virtual float GetWidthTextMeshWithSpace(const eng::Text& _text) = 0;
};
