#pragma once
// Sprites of the own network's ad views: parts cut from the corner of an SDK
// texture, and the pixel sizes a creative's pictures are laid out by.

#include <memory>

#include "engine/render/Sprite.h"
#include "sdk/Views/Screens/AdUnits/AdUnitSize.h"

class AdSprites {
 public:
  // Parts that span the screen are drawn this much wider (world units), so that the rounding of
  // a drawn edge to whole pixels never lets the game show through a last pixel column.
  static constexpr float kBleed = 0.02f;

  // The `px` corner (from the top left) of `texture`; nullptr without a texture.
  static eng::SpritePtr Corner(std::shared_ptr<eng::Texture> texture, eng::Vec2 px, eng::Vec2 pivot, float ppu);

  struct Pixels {
    float iconHeight, screenHeight, screenWidth;
  };
  // The pictures' own sizes; the sizes the backend announced only for a missing picture.
  static Pixels Of(const AdUnitSize& size, const eng::Texture* icon, const eng::Texture* screen);
};
