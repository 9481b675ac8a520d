/*
 * Computes where a sprite's pieces lie around its pivot, which is the local origin. Both entry
 * points start from the same drawn size, the layout's when sliced and the sprite's own otherwise,
 * and pass their rectangles through Place for flipping. Slicing cuts each axis into three spans
 * and pairs them into at most nine pieces.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>

namespace eng {
namespace {

// Splits `length` (local) into start border, middle, end border, shrinking
// both borders alike when they do not fit.
struct Span {
  float local[4];   // edges in local units
  float source[4];  // edges in texture units
};

// With length 1, borders 60 and 90 and ppu 100, a + b is 1.5 and k is 2/3, giving local edges 0,
// 0.4, 0.4, 1 and an empty middle. The source edges are not shrunk, so the full border art is
// squeezed into the smaller space.
Span Split(float length, float sourceLength, float startBorder, float endBorder, float ppu) {
  float a = startBorder / ppu, b = endBorder / ppu;
  if (a + b > length && a + b > 0) {
    float k = length / (a + b);
    a *= k;
    b *= k;
  }
  return {{0, a, length - b, length}, {0, startBorder, sourceLength - endBorder, sourceLength}};
}

LocalRect Place(LocalRect r, const SpriteLayout& l) {
  // Negating swaps the edges, so they trade places to keep x0 below x1: 0..3 becomes -3..0.
  if (l.flipX) r = {-r.x1, r.y0, -r.x0, r.y1};
  if (l.flipY) r = {r.x0, -r.y1, r.x1, -r.y0};
  return r;
}

Vec2 DrawnSize(const Sprite& s, const SpriteLayout& l) { return l.sliced ? l.size : s.size(); }

}  // namespace

LocalRect SpriteBounds(const Sprite& sprite, const SpriteLayout& layout) {
  Vec2 size = DrawnSize(sprite, layout);
  Vec2 p = sprite.pivot();
  return Place({-p.x * size.x, -p.y * size.y, (1 - p.x) * size.x, (1 - p.y) * size.y}, layout);
}

std::vector<SpritePiece> SpritePieces(const Sprite& sprite, const SpriteLayout& layout) {
  const SpriteRect& r = sprite.rect();
  Vec2 size = DrawnSize(sprite, layout);
  Vec2 origin{-sprite.pivot().x * size.x, -sprite.pivot().y * size.y};
  std::vector<SpritePiece> out;
  if (!layout.sliced || sprite.border().empty()) {
    out.push_back({r, Place({origin.x, origin.y, origin.x + size.x, origin.y + size.y}, layout)});
    return out;
  }
  const SpriteBorder& b = sprite.border();
  float ppu = sprite.pixelsPerUnit();
  Span cols = Split(size.x, r.w, b.left, b.right, ppu);
  Span rows = Split(size.y, r.h, b.bottom, b.top, ppu);  // from the bottom up
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // Local y grows upward and texture y downward. For a height of 100 and a bottom border of
      // 10, row 0 is read from r.y + 90.
      LocalRect local{origin.x + cols.local[col], origin.y + rows.local[row], origin.x + cols.local[col + 1],
                      origin.y + rows.local[row + 1]};
      // Drops spans without area, such as a side with no border or a middle squeezed out.
      if (local.x1 - local.x0 <= 0 || local.y1 - local.y0 <= 0) continue;
      // Texture rows run top-down.
      SpriteRect src{r.x + cols.source[col], r.y + r.h - rows.source[row + 1], cols.source[col + 1] - cols.source[col],
                     rows.source[row + 1] - rows.source[row]};
      if (src.w <= 0 || src.h <= 0) continue;
      out.push_back({src, Place(local, layout)});
    }
  return out;
}

}  // namespace eng
