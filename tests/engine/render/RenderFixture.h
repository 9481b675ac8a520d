#pragma once
// A headless engine drawing into an offscreen surface of a chosen size, with
// a game camera at (0, 0, -10), and pictures made in memory.

#include <memory>

#include "engine/EngineFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace test {

// ARGB8888 colours as the offscreen surface holds them.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

class RenderFixture : public EngineFixture {
 protected:
  void SetUp() override { Open(1280, 720); }
  void TearDown() override {
    engine.reset();
    screen.reset();
  }
  void Open(int w, int h) {
    EngineFixture::SetUp();
    screen.reset();
    eng::Screen::SetSize(w, h);
    screen = std::make_unique<eng::Offscreen>(w, h);
    camera = Make("Camera")->AddComponent<eng::Camera>();
    camera->transform().setPosition({0, 0, -10});
    camera->background = {0, 0, 0, 1};
  }
  void Draw() { eng::RenderPass::DrawFrame(); }
  uint32_t At(int x, int y) const { return screen->Pixel(x, y); }

  // A w x h picture whose pixel colour is fill(x, y) (ARGB).
  template <class F>
  static std::shared_ptr<eng::Texture> Picture(int w, int h, F fill) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = fill(x, y);
    auto t = eng::Texture::FromSurface(s, "test");
    SDL_FreeSurface(s);
    return t;
  }
  static std::shared_ptr<eng::Texture> Solid(int w, int h, uint32_t argb) {
    return Picture(w, h, [argb](int, int) { return argb; });
  }
  eng::SpriteRenderer* SpriteAt(eng::SpritePtr sprite, eng::Vec3 pos, const char* name = "Sprite") {
    auto* r = Make(name)->AddComponent<eng::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->transform().setPosition(pos);
    return r;
  }

  std::unique_ptr<eng::Offscreen> screen;
  eng::Camera* camera = nullptr;
};

}  // namespace test
