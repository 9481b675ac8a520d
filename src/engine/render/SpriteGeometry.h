#pragma once
// The pieces a sprite is drawn from, in the object's local units: one for a
// simple sprite, up to nine for a sliced one, whose corners keep their size
// while the middle stretches. Flips mirror the pieces around the pivot.

#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"

namespace eng {

struct SpritePiece {
  SpriteRect source;  // part of the texture, in texture units
  LocalRect local;    // where it goes
};

struct SpriteLayout {
  bool sliced = false;
  Vec2 size{1, 1};  // drawn size in local units when sliced
  bool flipX = false, flipY = false;
};

std::vector<SpritePiece> SpritePieces(const Sprite& sprite, const SpriteLayout& layout);
// The local rectangle the sprite covers.
LocalRect SpriteBounds(const Sprite& sprite, const SpriteLayout& layout);

}  // namespace eng
