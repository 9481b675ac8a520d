#pragma once
// Draws a sprite at its object's transform: tinted (alpha too), flipped,
// simple or sliced to a size (the nine-slice border keeps its size), and
// optionally seen only through a SpriteMask.

#include "engine/render/Renderer.h"
#include "engine/render/SpriteGeometry.h"

namespace eng {

class SpriteMask;

enum class SpriteDrawMode { Simple, Sliced };
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;
  Color color;
  bool flipX = false, flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  // local units, for sliced drawing
  SpriteMask* mask = nullptr;
  MaskInteraction maskInteraction = MaskInteraction::VisibleInsideMask;

  // Shown sliced to `size` (local units).
  void SetSlicedSize(Vec2 s) {
    drawMode = SpriteDrawMode::Sliced;
    size = s;
  }
  SpriteLayout layout() const { return {drawMode == SpriteDrawMode::Sliced, size, flipX, flipY}; }
  // The local rectangle covered; empty without a sprite.
  LocalRect bounds() const;

  void Draw(const DrawContext& context) override;
  // Draws the pieces without the mask (the mask compositor calls this).
  void DrawUnmasked(const DrawContext& context) const;
};

// Draws a sprite in a screen frame.
void DrawSprite(const Sprite& sprite, const SpriteLayout& layout, const ScreenFrame& frame, Color tint);

}  // namespace eng
