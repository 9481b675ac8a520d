// One 1280x720 frame on the software renderer: 200 sprites (mixed sizes, 20
// rotated, 10 nine-sliced, one masked) and 200 glyphs of text.
//   BM_EngineFrame: the scene drawn by the engine (cameras, sorting, sprites, mask, text).
//   BM_FloorFrame:  the same SDL renderer calls for the same textures, issued
//                   directly from a precomputed list, without the engine.
// The ratio of the two is the engine's overhead.
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

namespace {

constexpr int kW = 1280, kH = 720;
// Pixels per world unit: the 720-pixel height shows 2 world units, so one unit is 360 pixels.
constexpr float kPpu = kH / 2.0f;
const char* kPictures[] = {"Demo/Arrow", "Demo/Star", "Demo/Square", "Demo/Body", "Demo/Head", "Demo/Sparkle"};
const char* kLine = "The quick brown fox jumps over the lazy dog 0123";  // 48 glyphs and 2 spaces

struct Item {
  const char* picture;
  eng::Vec3 pos;
  float scale, angle;
  bool sliced;
  eng::Vec2 size;
};

// The scene as data, shared by both programs.
std::vector<Item> Layout() {
  std::vector<Item> items;
  for (int i = 0; i < 200; ++i) {
    // Columns come from i % 20 and rows from i / 20, so x runs from -1.6 to 1.44 and y from -0.9
    // to 0.72. Where i % 10 is 3, i % 5 is 3 too, so each of the rotated sprites gets 60 degrees.
    Item it{kPictures[i % 6],
            {-1.6f + 0.16f * float(i % 20), -0.9f + 0.18f * float(i / 20), float(i % 7) * 0.1f},
            0.5f + 0.05f * float(i % 11),
            i % 10 == 3 ? 15.0f * float(i % 5 + 1) : 0,
            false,
            {}};
    // Indices 7, 27, up to 187. None of them has i % 10 equal to 3, so a panel is never rotated;
    // AddCopies relies on this and gives its nine pieces angle 0.
    if (i % 20 == 7) {  // ten nine-sliced panels
      it.picture = "Demo/Panel";
      it.sliced = true;
      it.scale = 1;
      it.size = {0.3f + 0.05f * float(i % 3), 0.25f};
    }
    items.push_back(it);
  }
  return items;
}

struct Session {
  Session() : screen(kW, kH) { eng::Screen::SetSize(kW, kH); }
  // Declared before screen, so the engine is constructed first and destroyed last.
  eng::Engine engine;
  eng::Offscreen screen;
};

void BuildEngineScene() {
  auto* cam = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
  cam->transform().setPosition({0, 0, -10});
  for (const Item& it : Layout()) {
    auto* r = eng::GameObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
    r->sprite = eng::Sprite::Load(it.picture);
    r->transform().setPosition(it.pos);
    r->transform().setLocalEulerAngles({0, 0, it.angle});
    r->transform().setLocalScale({it.scale, it.scale, 1});
    if (it.sliced) r->SetSlicedSize(it.size);
  }
  // The masked one: a bar fill seen through its gradient mask.
  auto* fill = eng::GameObject::Create("Fill")->AddComponent<eng::SpriteRenderer>();
  fill->sprite = eng::Sprite::Load("Demo/BarFill");
  fill->transform().setPosition({1.5f, -0.6f, -1});
  auto* mask = eng::GameObject::Create("Mask")->AddComponent<eng::SpriteMask>();
  mask->sprite = eng::Sprite::Load("Demo/BarMask");
  mask->alphaCutoff = 0.4f;
  mask->transform().setPosition({1.5f, -0.6f, -1});
  fill->mask = mask;
  for (int i = 0; i < 4; ++i) {
    auto* t = eng::GameObject::Create("Text")->AddComponent<eng::Text>();
    t->text = kLine;
    t->fontSize = 32;
    t->characterSize = 0.03f;
    t->sortingOrder = 10;
    t->transform().setPosition({0, 0.6f - 0.2f * float(i), -2});
  }
}

void BM_EngineFrame(benchmark::State& state) {
  Session s;
  BuildEngineScene();
  eng::RenderPass::DrawFrame();  // rasters and text textures are made once
  // Runs what the warm-up frame has queued, so that its cost does not fall into the first timed
  // iteration.
  SDL_RenderFlush(eng::Graphics::renderer());
  for (auto _ : state) {
    eng::RenderPass::DrawFrame();
    SDL_RenderFlush(eng::Graphics::renderer());
  }
}

// ---- the floor: plain SDL calls ----

struct Copy {
  SDL_Texture* texture;
  SDL_Rect src;
  SDL_FRect dst;
  // Degrees, counter-clockwise as in the scene; FloorFrame negates it for SDL.
  double angle;
};

SDL_Texture* Raster(const eng::SpritePtr& s, SDL_Rect& whole) {
  // The raster is requested at the density of a sprite of scale 1. Other scales reuse it and are
  // stretched by the destination rectangle.
  auto r = s->texture()->Get(kPpu / s->pixelsPerUnit());
  int w = 0, h = 0;
  SDL_QueryTexture(r.texture, nullptr, nullptr, &w, &h);
  whole = {0, 0, w, h};
  return r.texture;
}

// The copies one sprite makes: one, or nine for a sliced one.
void AddCopies(const Item& it, std::vector<Copy>& out) {
  eng::SpritePtr s = eng::Sprite::Load(it.picture);
  SDL_Rect whole;
  SDL_Texture* t = Raster(s, whole);
  // World y points up and screen y down, hence the minus. Position (-1.6, -0.9) lands at pixel
  // (64, 684).
  float cx = kW / 2.0f + it.pos.x * kPpu, cy = kH / 2.0f - it.pos.y * kPpu;
  if (!it.sliced) {
    float w = s->size().x * it.scale * kPpu, h = s->size().y * it.scale * kPpu;
    out.push_back({t, whole, {cx - w / 2, cy - h / 2, w, h}, it.angle});
    return;
  }
  // The border is needed twice: b in pixels of the raster, to cut the source, and bw in pixels of
  // the screen, to place the piece. The left border stands for all four sides.
  int b = int(s->border().left * float(whole.w) / s->rect().w);
  float bw = s->border().left / s->pixelsPerUnit() * kPpu;
  float w = it.size.x * kPpu, h = it.size.y * kPpu, x0 = cx - w / 2, y0 = cy - h / 2;
  // The four edges on each axis bound three strips: the outer ones keep the border's width, the
  // middle one takes the rest. A panel of 0.35 x 0.25 units covers 126 x 90 pixels.
  float xs[4] = {x0, x0 + bw, x0 + w - bw, x0 + w}, ys[4] = {y0, y0 + bw, y0 + h - bw, y0 + h};
  int us[4] = {0, b, whole.w - b, whole.w}, vs[4] = {0, b, whole.h - b, whole.h};
  // Neighbouring pieces round the same shared edge, so they meet without gap or overlap: edges at
  // 10.4 and 20.6 become 10 and 21, and the next piece starts at 21.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      out.push_back({t,
                     {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]},
                     {std::round(xs[col]), std::round(ys[row]), std::round(xs[col + 1]) - std::round(xs[col]),
                      std::round(ys[row + 1]) - std::round(ys[row])},
                     0});
}

struct Floor {
  std::vector<Copy> copies;
  SDL_Texture *fill = nullptr, *mask = nullptr, *target = nullptr, *result = nullptr;
  SDL_Rect fillSrc{}, maskSrc{}, box{};
  // Pixels read back from the target, kept between frames so that their storage is reused.
  std::vector<uint32_t> content, alpha;
  std::vector<Copy> texts;
};

Floor BuildFloor() {
  Floor f;
  for (const Item& it : Layout()) AddCopies(it, f.copies);
  f.fill = Raster(eng::Sprite::Load("Demo/BarFill"), f.fillSrc);
  f.mask = Raster(eng::Sprite::Load("Demo/BarMask"), f.maskSrc);
  // Centred on x = 1180 with its bottom edge at y = 576, the pixel position of world point (1.5,
  // -0.6), then truncated to whole pixels.
  f.box = {int(kW / 2.0f + 1.5f * kPpu - f.fillSrc.w / 2.0f), int(kH / 2.0f + 0.6f * kPpu - f.fillSrc.h), f.fillSrc.w,
           f.fillSrc.h};
  SDL_Renderer* r = eng::Graphics::renderer();
  // Two textures of the box's size: target is drawn into and read back, result receives the masked
  // pixels from memory.
  f.target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, f.box.w, f.box.h);
  f.result = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, f.box.w, f.box.h);
  SDL_SetTextureBlendMode(f.result, SDL_BLENDMODE_BLEND);
  TTF_Init();
  // 32 * 0.003 * 360 is 34.56, rounded to a 35-point font.
  int size = int(std::lround(32 * 0.003f * kPpu));
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", size);
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, kLine, {255, 255, 255, 255});
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, line);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // The four lines share one texture and differ only in y, with centres at 144, 216, 288 and 360.
  // The loop reads the surface's size, so the surface is freed after it.
  for (int i = 0; i < 4; ++i)
    f.texts.push_back({t,
                       {0, 0, line->w, line->h},
                       {kW / 2.0f - line->w / 2.0f, kH / 2.0f - (0.6f - 0.2f * float(i)) * kPpu - line->h / 2.0f,
                        float(line->w), float(line->h)},
                       0});
  SDL_FreeSurface(line);
  TTF_CloseFont(font);
  return f;
}

void FloorMask(Floor& f) {
  SDL_Renderer* r = eng::Graphics::renderer();
  SDL_Rect local{0, 0, f.box.w, f.box.h};
  // Draws one texture unscaled at the target's top left corner and reads the result back as ARGB.
  // The transparent clear removes the previous capture and leaves alpha 0 wherever the texture
  // does not reach.
  auto capture = [&](SDL_Texture* t, const SDL_Rect& src, std::vector<uint32_t>& out) {
    SDL_SetRenderTarget(r, f.target);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_FRect dst{0, 0, float(src.w), float(src.h)};
    SDL_RenderCopyF(r, t, &src, &dst);
    out.resize(size_t(f.box.w) * size_t(f.box.h));
    SDL_RenderReadPixels(r, &local, SDL_PIXELFORMAT_ARGB8888, out.data(), f.box.w * 4);
  };
  capture(f.fill, f.fillSrc, f.content);
  capture(f.mask, f.maskSrc, f.alpha);
  // Back to the default target; otherwise the final copy would land in f.target instead of the
  // frame.
  SDL_SetRenderTarget(r, nullptr);
  for (size_t i = 0; i < f.content.size(); ++i) {
    uint32_t p = f.content[i], a = p >> 24;
    // The cutoff is 102: mask alpha 102 clears the pixel, 103 keeps it. The mask only decides in
    // or out and does not scale the content's alpha.
    if ((f.alpha[i] >> 24) <= 0.4f * 255) {
      f.content[i] = 0;
    } else if (a != 0 && a != 255) {
      // Blending onto transparent black multiplies colour by alpha, and the final blended copy
      // would do so again, so it is divided out here. With alpha 128, colour 200 is stored as
      // about 100 and comes back as 199. Alpha 0 is skipped, which avoids a division by zero, and
      // 255 needs no change; the cap keeps a channel from spilling into its neighbour.
      auto ch = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
      f.content[i] = (a << 24) | (ch((p >> 16) & 255) << 16) | (ch((p >> 8) & 255) << 8) | ch(p & 255);
    }
  }
  SDL_UpdateTexture(f.result, &local, f.content.data(), f.box.w * 4);
  SDL_RenderCopy(r, f.result, &local, &f.box);
}

void FloorFrame(Floor& f) {
  SDL_Renderer* r = eng::Graphics::renderer();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  // This clear covers the black one completely; both calls count towards the frame's cost.
  SDL_SetRenderDrawColor(r, 48, 77, 120, 255);
  SDL_RenderClear(r);
  for (const Copy& c : f.copies) {
    // Colour and alpha modulation stay with a texture between draws, so they are reset before each
    // copy.
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
    if (c.angle == 0) {
      SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
    } else {
      SDL_FPoint centre{c.dst.w / 2, c.dst.h / 2};
      // SDL turns clockwise for positive angles, hence the minus. The centre is relative to the
      // destination rectangle.
      SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, -c.angle, &centre, SDL_FLIP_NONE);
    }
  }
  // Drawn after the sprites and before the text, as the list order alone decides what lies on top
  // here; Item's z is not used.
  FloorMask(f);
  for (const Copy& c : f.texts) {
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
    SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
  }
  // SDL may batch draw calls; flushing makes each iteration pay for its own drawing.
  SDL_RenderFlush(r);
}

void BM_FloorFrame(benchmark::State& state) {
  Session s;
  // Needs the Session above, since it creates textures on the current renderer.
  Floor f = BuildFloor();
  // An untimed frame first, which also gives the read-back buffers their size.
  FloorFrame(f);
  for (auto _ : state) FloorFrame(f);
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
