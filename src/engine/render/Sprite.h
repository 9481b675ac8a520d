#pragma once
// A region of a texture with a pivot, a density and a nine-slice border.
// All lengths are in the texture's units (pixels for PNG, SVG user units for
// SVG): the sprite is rect.w / pixelsPerUnit world units wide. Sprites are
// shared and immutable once made; make a new one to change any of it.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

struct SpriteRect {
  float x = 0, y = 0, w = 0, h = 0;  // top-left origin, as in the picture
};

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// What a picture's <path>.sprite.json says: {"pivot":[x,y],"ppu":100,"border":[l,b,r,t]},
// every field optional.
struct SpriteSidecar {
  Vec2 pivot{0.5f, 0.5f};
  float ppu = 100;
  SpriteBorder border;

  // nullopt and `error` set when the text is not a sidecar.
  static std::optional<SpriteSidecar> Parse(const std::string& json, std::string& error);
};

class Sprite {
 public:
  // "Game/<path>": the picture and its sidecar <path>.sprite.json (pivot, ppu,
  // border). Cached; nullptr for a missing picture. A broken sidecar is
  // reported and its defaults used.
  static std::shared_ptr<const Sprite> Load(const std::string& path);
  static void ClearCache();

  // The whole texture; pixels per unit default to the texture's height, so
  // the sprite is one world unit high.
  static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot);
  static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit);
  static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot, SpriteBorder border);
  static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot, SpriteBorder border,
                                              float pixelsPerUnit);
  // Any region.
  static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture> texture, SpriteRect rect, Vec2 pivot,
                                              SpriteBorder border, float pixelsPerUnit);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const SpriteRect& rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  const SpriteBorder& border() const { return border_; }
  float pixelsPerUnit() const { return ppu_; }
  // Size in world units at scale 1.
  Vec2 size() const { return {rect_.w / ppu_, rect_.h / ppu_}; }
  const std::string& name() const { return name_; }

 private:
  Sprite() = default;
  std::shared_ptr<Texture> texture_;
  SpriteRect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  SpriteBorder border_;
  float ppu_ = 100;
  std::string name_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// The SDK views' name for making a sprite from a whole texture.
inline SpritePtr CreateSprite(std::shared_ptr<Texture> t, Vec2 pivot) { return Sprite::Create(std::move(t), pivot); }
inline SpritePtr CreateSprite(std::shared_ptr<Texture> t, Vec2 pivot, float ppu) {
  return Sprite::Create(std::move(t), pivot, ppu);
}
inline SpritePtr CreateSprite(std::shared_ptr<Texture> t, Vec2 pivot, SpriteBorder border) {
  return Sprite::Create(std::move(t), pivot, border);
}
inline SpritePtr CreateSprite(std::shared_ptr<Texture> t, Vec2 pivot, SpriteBorder border, float ppu) {
  return Sprite::Create(std::move(t), pivot, border, ppu);
}

}  // namespace eng
