/*
 * Draws content through a sprite mask by combining pixels on the CPU. Content and mask are
 * rendered in turn into one scratch target and read back, the pixels on the wrong side of the mask
 * are zeroed, and the rest is uploaded to a second texture and blended onto the target that was
 * set before. The scratch is global, so the content callback must not call Draw itself.
 */
#include "engine/render/MaskCompositor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

struct Scratch {
  SDL_Texture* target = nullptr;
  SDL_Texture* result = nullptr;
  int w = 0, h = 0;
  uint64_t generation = 0;
  std::vector<uint32_t> content, mask;
};
Scratch g_scratch;

bool Reserve(int w, int h) {
  Scratch& s = g_scratch;
  // The old textures belong to an earlier renderer, so their handles are forgotten here, not
  // destroyed.
  if (s.generation != Graphics::generation()) s = Scratch{nullptr, nullptr, 0, 0, Graphics::generation(), {}, {}};
  if (s.target && w <= s.w && h <= s.h) return true;
  MaskCompositor::Release();
  s.w = std::max(w, s.w);
  s.h = std::max(h, s.h);
  SDL_Renderer* r = Graphics::renderer();
  s.target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, s.w, s.h);
  s.result = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s.w, s.h);
  if (!s.target || !s.result) {
    Log::Error(std::string("mask: no scratch texture: ") + SDL_GetError());
    MaskCompositor::Release();
    return false;
  }
  SDL_SetTextureBlendMode(s.result, SDL_BLENDMODE_BLEND);
  return true;
}

// Draws into the scratch target and reads the box back.
template <class F>
bool Capture(const SDL_Rect& box, std::vector<uint32_t>& out, F draw) {
  SDL_Renderer* r = Graphics::renderer();
  SDL_SetRenderTarget(r, g_scratch.target);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  draw();
  // Reading back now matters because the next capture clears the same target. The box starts at 0,
  // 0 as the drawing was shifted there.
  return Graphics::ReadPixels({0, 0, box.w, box.h}, out);
}

// Drawing over transparent black leaves colours multiplied by alpha; undo it.
uint32_t Unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 0 || a == 255) return p;
  // Adding a / 2 rounds to nearest: with alpha 128 a channel of 64 becomes (64 * 255 + 64) / 128 =
  // 128. Alpha 0, which would divide by zero, has already returned.
  auto ch = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (ch((p >> 16) & 255) << 16) | (ch((p >> 8) & 255) << 8) | ch(p & 255);
}

}  // namespace

void MaskCompositor::Release() {
  Scratch& s = g_scratch;
  // Textures from another generation are only forgotten, since their renderer may be gone.
  if (s.generation == Graphics::generation()) {
    if (s.target) SDL_DestroyTexture(s.target);
    if (s.result) SDL_DestroyTexture(s.result);
  }
  s.target = s.result = nullptr;
  s.w = s.h = 0;
}

void MaskCompositor::Draw(const DrawContext& context, SDL_FRect fbox, const SpriteMask& mask, bool inside,
                          const Content& content) {
  // Rounded outwards and clipped to the screen: x -3.5 with width 10 gives columns 0 to 7.
  int x0 = std::max(0, int(std::floor(fbox.x))), y0 = std::max(0, int(std::floor(fbox.y)));
  int x1 = std::min(Screen::width(), int(std::ceil(fbox.x + fbox.w)));
  int y1 = std::min(Screen::height(), int(std::ceil(fbox.y + fbox.h)));
  if (x1 <= x0 || y1 <= y0 || !Reserve(x1 - x0, y1 - y0)) return;
  SDL_Rect box{x0, y0, x1 - x0, y1 - y0};
  DrawContext local = context.Shifted({-float(x0), -float(y0)});
  SDL_Renderer* r = Graphics::renderer();
  SDL_Texture* before = SDL_GetRenderTarget(r);
  Scratch& s = g_scratch;
  // Both captures use the same box, so equal indices mean the same pixel. The mask's sprite is
  // dereferenced, so it must be set.
  bool ok = Capture(box, s.content, [&] { content(local); }) && Capture(box, s.mask, [&] {
              DrawSprite(*mask.sprite, {}, local.FrameOf(mask.transform()), Color::White());
            });
  // Restored before the failure check, so a failed capture does not leave later drawing aimed at
  // the scratch target.
  SDL_SetRenderTarget(r, before);
  if (!ok) return;
  // Only the mask's alpha byte counts; inside keeps the pixels that pass, its opposite those that
  // do not.
  for (size_t i = 0; i < s.content.size(); ++i)
    s.content[i] = mask.Passes(uint8_t(s.mask[i] >> 24)) == inside ? Unpremultiply(s.content[i]) : 0;
  SDL_Rect src{0, 0, box.w, box.h};
  // The pitch is that of the packed box rows, as the texture may be wider than the box.
  SDL_UpdateTexture(s.result, &src, s.content.data(), box.w * 4);
  SDL_SetTextureColorMod(s.result, 255, 255, 255);
  SDL_SetTextureAlphaMod(s.result, 255);
  SDL_RenderCopy(r, s.result, &src, &box);
}

}  // namespace eng
