#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/MaskCompositor.h"
#include "engine/render/SpriteMask.h"

namespace eng {
namespace {

// SVG rasters come in power-of-two steps of the drawn scale, so a scale
// animation reuses a few rasters instead of making one per frame.
float DensityBucket(float density) {
  if (!(density > 0)) return 1;
  float step = std::exp2(std::ceil(std::log2(density) - 1e-3f));
  return std::clamp(step, 1.0f / 64, 64.0f);
}

SDL_Rect RasterRect(const SpriteRect& r, const Texture::Raster& raster) {
  int x0 = int(std::lround(r.x * raster.scaleX)), y0 = int(std::lround(r.y * raster.scaleY));
  int x1 = int(std::lround((r.x + r.w) * raster.scaleX)), y1 = int(std::lround((r.y + r.h) * raster.scaleY));
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

}  // namespace

void DrawSprite(const Sprite& sprite, const SpriteLayout& layout, const ScreenFrame& frame, Color tint) {
  if (frame.degenerate() || tint.a <= 0) return;
  // Screen pixels per texture unit; an SVG is rasterised at that density, a
  // sliced sprite at its border's (corners must stay sharp).
  float density = std::max(frame.unitX, frame.unitY) / sprite.pixelsPerUnit();
  float base = float(Screen::height()) / 2 / sprite.pixelsPerUnit();
  float raster = sprite.texture()->vector() ? base * DensityBucket(density / base) : 1;
  // A picture blown up far past the screen is drawn enlarged instead of kept in memory that large.
  float largest = std::max(sprite.texture()->width(), sprite.texture()->height());
  raster = std::min(raster, std::max(base, 2.0f * float(std::max(Screen::width(), Screen::height())) / largest));
  Texture::Raster r = sprite.texture()->Get(raster);
  if (!r.texture) return;
  for (const SpritePiece& p : SpritePieces(sprite, layout))
    DrawContext::DrawQuad(r.texture, RasterRect(p.source, r), frame, p.local, layout.flipX, layout.flipY, tint,
                          r.opaque);
}

LocalRect SpriteRenderer::bounds() const { return sprite ? SpriteBounds(*sprite, layout()) : LocalRect{}; }

void SpriteRenderer::DrawUnmasked(const DrawContext& context) const {
  if (!sprite) return;
  DrawSprite(*sprite, layout(), context.FrameOf(transform()), color);
}

void SpriteRenderer::Draw(const DrawContext& context) {
  if (!sprite) return;
  ScreenFrame frame = context.FrameOf(transform());
  SDL_FRect box = DrawContext::Bounds(frame, bounds());
  if (box.x > Screen::width() || box.y > Screen::height() || box.x + box.w < 0 || box.y + box.h < 0) return;
  if (!mask || maskInteraction == MaskInteraction::None) {
    DrawSprite(*sprite, layout(), frame, color);
    return;
  }
  // Without a working mask nothing is seen inside it.
  bool maskLive = mask->isActiveAndEnabled() && mask->sprite;
  if (!maskLive) {
    if (maskInteraction == MaskInteraction::VisibleOutsideMask) DrawSprite(*sprite, layout(), frame, color);
    return;
  }
  MaskCompositor::Draw(context, box, *mask, maskInteraction == MaskInteraction::VisibleInsideMask,
                       [this](const DrawContext& c) { DrawUnmasked(c); });
}

}  // namespace eng
