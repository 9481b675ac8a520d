/*
 * Carries out two named fills without shader programs: the bar cuts the picture to a narrower
 * sprite, the circle adds a generated mask. Setters store a value and call Apply, which picks the
 * fill by the current shader name, so values may come before or after SetShader. Both fills work
 * from the picture taken in the constructor, not from the renderer's sprite, which the bar
 * replaces.
 */
#include "game/Shaders/SpriteMaterial.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kArcSteps = 64;    // the mask is made anew only when the shown arc moves a step
constexpr int kMaskPixels = 64;  // across

// A picture of the circle's shown part: opaque where the angle from twelve
// o'clock, clockwise, is below `shownDegrees`.
eng::SpritePtr ArcMask(const eng::Sprite& over, float shownDegrees) {
  eng::Vec2 size = over.size();
  if (size.x <= 0 || size.y <= 0) return nullptr;
  // Keeps the sprite's proportions: a 2 by 1 sprite gets 64 by 32 pixels, and a very flat one
  // still gets a row.
  int w = kMaskPixels, h = std::max(1, int(std::lround(kMaskPixels * size.y / size.x)));
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Measured at pixel centres, with y turned over because surface rows run downwards.
      float dx = (float(x) + 0.5f) / float(w) - 0.5f, dy = 0.5f - (float(y) + 0.5f) / float(h);
      float degrees = std::atan2(dx, dy) * 180.0f / float(M_PI);  // clockwise from twelve o'clock
      if (degrees < 0) degrees += 360.0f;
      // The pitch is in bytes, so a quarter of it is the row length in 32-bit pixels, padding
      // included.
      px[y * (s->pitch / 4) + x] = degrees < shownDegrees ? 0xFFFFFFFFu : 0x00FFFFFFu;
    }
  auto texture = eng::Texture::FromSurface(s, "fill/arc");
  SDL_FreeSurface(s);
  // This scale and the shared pivot lay the mask exactly over the sprite: 64 pixels across 2 units
  // make 32 per unit.
  return texture ? eng::Sprite::Create(texture, over.pivot(), float(w) / size.x) : nullptr;
}

}  // namespace

SpriteMaterial::SpriteMaterial(eng::SpriteRenderer* renderer) : renderer_(renderer) {
  if (renderer_) picture_ = renderer_->sprite;
}

void SpriteMaterial::SetShader(const std::string& shader) {
  shader_ = shader;
  Apply();
}

void SpriteMaterial::SetFloat(const std::string& name, float value) {
  auto it = floats_.find(name);
  if (it != floats_.end() && it->second == value) return;  // set every frame by some drivers
  floats_[name] = value;
  Apply();
}

float SpriteMaterial::GetFloat(const std::string& name, float fallback) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : fallback;
}

void SpriteMaterial::SetColor(const std::string& name, eng::Color value) {
  colors_[name] = value;
  Apply();
}

void SpriteMaterial::Apply() {
  if (!renderer_ || !picture_) return;
  if (shader_ == kProgressBar)
    ApplyProgressBar();
  else if (shader_ == kRadialFill)
    ApplyRadialFill();
}

void SpriteMaterial::ApplyProgressBar() {
  float share = std::clamp(GetFloat("_Progress", 1.0f), 0.0f, 1.0f);
  if (auto c = colors_.find("_Color"); c != colors_.end()) renderer_->color = c->second;
  // A zero share would divide the pivot by zero below, so the sprite is hidden instead.
  if (share <= 0.0f) {
    renderer_->SetShown(false);
    return;
  }
  renderer_->SetShown(true);
  eng::SpriteRect r = picture_->rect();
  r.w *= share;
  // The pivot stays where it was on the whole picture.
  eng::Vec2 pivot{picture_->pivot().x / share, picture_->pivot().y};
  renderer_->sprite = eng::Sprite::Create(picture_->texture(), r, pivot, {}, picture_->pixelsPerUnit());
}

void SpriteMaterial::ApplyRadialFill() {
  float shown = 360.0f - std::clamp(GetFloat("_Arc2", 0.0f), 0.0f, 360.0f);
  // Rounds to steps of 5.625 degrees: 100 shown degrees are 17.8 steps, so 18 steps or 101.25
  // degrees show.
  float stepped = std::round(shown / 360.0f * kArcSteps) * 360.0f / kArcSteps;
  if (!mask_) {
    mask_ = renderer_->gameObject().AddComponent<eng::SpriteMask>();
    mask_->alphaCutoff = 0.5f;
    renderer_->mask = mask_;
    renderer_->maskInteraction = eng::MaskInteraction::VisibleInsideMask;
  }
  mask_->sprite = ArcMask(*picture_, stepped);
}
