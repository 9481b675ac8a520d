#pragma once
// A picture whose alpha decides where the renderers that name this mask are
// seen: where the mask's alpha is above the cut-off (inside), or not
// (outside). The mask itself is not drawn.

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteMask : public Component {
 public:
  SpritePtr sprite;
  float alphaCutoff = 0.2f;
  // Whether a mask alpha (0..255) lets the masked picture through.
  bool Passes(uint8_t alpha) const { return float(alpha) > alphaCutoff * 255.0f; }
};

}  // namespace eng
