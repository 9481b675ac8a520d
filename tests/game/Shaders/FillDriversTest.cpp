// The two fill drivers, seen on screen: a left-to-right bar and a radial fill
// of a white square, drawn offscreen and read back pixel by pixel.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/Shaders/SpriteProgressBar.h"
#include "game/Shaders/SpriteProgressCircle.h"

namespace {

constexpr int kSize = 200;  // the screen; the camera shows 2 x 2 units, the square is 1 x 1

class FillDriversTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Screen::SetSize(kSize, kSize);
    auto* cam = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
    cam->transform().setPosition({0, 0, -10});
    cam->background = {0, 0, 0, 1};
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(white, nullptr, 0xFFFFFFFF);
    square = eng::Sprite::Create(eng::Texture::FromSurface(white, "test/white"), {0.5f, 0.5f}, 100.0f);
    SDL_FreeSurface(white);
    go = eng::GameObject::Create("Fill");
    renderer = go->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = square;
  }
  // Whether the screen is lit at a point of the square given in 0..1 from its bottom left.
  bool Lit(float u, float v) {
    eng::RenderPass::DrawFrame();
    int px = int(kSize * (0.25f + 0.5f * u)), py = int(kSize * (0.75f - 0.5f * v));
    return (screen.Pixel(px, py) & 0xFF) > 128;
  }
  eng::Engine engine;
  eng::Offscreen screen{kSize, kSize};
  eng::SpritePtr square;
  eng::GameObject* go = nullptr;
  eng::SpriteRenderer* renderer = nullptr;
};

TEST_F(FillDriversTest, TheBarShowsItsShareFromTheLeftEdgeAndHidesAtZero) {
  auto* bar = go->AddComponent<Ostaria::Core::SpriteProgressBar>();
  bar->m_color = {1, 1, 1, 1};
  bar->Init();
  bar->SetValue(0.25f);
  EXPECT_TRUE(Lit(0.1f, 0.5f));
  EXPECT_FALSE(Lit(0.4f, 0.5f));
  EXPECT_NEAR(renderer->bounds().x0, -0.5f, 1e-4f) << "the left edge stays put";
  EXPECT_NEAR(renderer->bounds().x1, -0.25f, 1e-4f);
  bar->m_value = 0.8f;
  bar->m_is = true;
  bar->Update();
  EXPECT_TRUE(Lit(0.7f, 0.5f));
  EXPECT_FALSE(Lit(0.9f, 0.5f));
  bar->SetValue(0.0f);
  EXPECT_FALSE(Lit(0.1f, 0.5f));
}

TEST_F(FillDriversTest, TheCircleShowsItsArcClockwiseFromTwelve) {
  auto* circle = go->AddComponent<Ravotti::Common::SpriteShader::SpriteProgressCircle>();
  circle->Init();
  circle->SetValue(0.25f);  // a quarter: twelve to three o'clock
  EXPECT_TRUE(Lit(0.75f, 0.75f));
  EXPECT_FALSE(Lit(0.25f, 0.75f));
  EXPECT_FALSE(Lit(0.75f, 0.25f));
  circle->SetValue(0.75f);  // three quarters: all but the top left
  EXPECT_TRUE(Lit(0.75f, 0.25f));
  EXPECT_TRUE(Lit(0.25f, 0.25f));
  EXPECT_FALSE(Lit(0.25f, 0.75f));
  circle->SetValue(1.0f);
  EXPECT_TRUE(Lit(0.25f, 0.75f));
}

}  // namespace
