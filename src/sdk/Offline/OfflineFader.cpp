/*
 * Fades the screen by changing the alpha of a white sprite tinted black. The public calls each
 * start one routine under the shared name "IEFade", so a new fade replaces the one in progress,
 * and callbacks run from inside that routine when a target alpha is reached. The current alpha is
 * kept in alpha_, which lets a fade begin wherever the last one stopped.
 */
#include "sdk/Offline/OfflineFader.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCover.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "sdk/TambroEntry.h"

namespace {
constexpr int kFrontOrder = 32000;

eng::SpritePtr WhiteSquare() {
  static eng::SpritePtr sprite = [] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    auto texture = eng::Texture::FromSurface(s, "sdk/white");
    SDL_FreeSurface(s);
    return eng::Sprite::Create(texture, {0.5f, 0.5f}, 4.0f);  // one unit across
  }();
  return sprite;
}
}  // namespace

OfflineFader* OfflineFader::Create(eng::GameObject* parent) {
  eng::GameObject* go = eng::GameObject::Create("Fader", parent);
  go->transform().setLocalPosition({0, 0, 1});
  auto* fader = go->AddComponent<OfflineFader>();
  fader->black_ = go->AddComponent<eng::SpriteRenderer>();
  fader->black_->sprite = WhiteSquare();
  fader->black_->sortingOrder = kFrontOrder;
  fader->SetAlpha(0.0f);
  go->AddComponent<eng::ScreenCover>()->camera = parent ? parent->GetComponent<eng::Camera>() : nullptr;
  Fader::mi_this = fader;
  return fader;
}

OfflineFader::~OfflineFader() {
  // Cleared only if this fader is still the registered one, so destroying an old fader does not
  // unregister its successor.
  if (Fader::mi_this == this) Fader::mi_this = nullptr;
}

void OfflineFader::SetAlpha(float a) {
  alpha_ = a;
  if (!black_) return;
  black_->color = {0, 0, 0, a};
  // At alpha 0 the sprite is switched off, not drawn invisibly.
  black_->enabled = a > 0.0f;
}

eng::Routine OfflineFader::IEFade(float to, OnFader done) {
  float from = alpha_;
  // A fade lasts kFadeSeconds whatever the distance: from 0.5 to 0, alpha is 0.25 at half a
  // second. The last step rarely falls exactly on the end, so the target is set outright after the
  // loop.
  for (float t = 0.0f; t < kFadeSeconds; t += co_await eng::FrameTime{}) {
    SetAlpha(from + (to - from) * (t / kFadeSeconds));
    co_await eng::NextFrame{};
  }
  SetAlpha(to);
  if (done) done();
}

void OfflineFader::Fade(float to, OnFader done) {
  // A fade stopped here does not get to its callback.
  StopRoutine("IEFade");
  StartRoutine("IEFade", IEFade(to, std::move(done)));
}

// The 50 is the halfway point of a fade to black and back, so the target is full black, not half
// alpha.
void OfflineFader::StartingTo50(OnFader _onFader50) { Fade(1.0f, std::move(_onFader50)); }

void OfflineFader::StartingFrom50(OnFader _onFader100) {
  SetAlpha(1.0f);
  Fade(0.0f, std::move(_onFader100));
}

eng::Routine OfflineFader::IEFadeTwice(OnFader atBlack, OnFader done) {
  // atBlack runs at full black, before the second half starts to clear the screen.
  co_await IEFade(1.0f, std::move(atBlack));
  co_await IEFade(0.0f, std::move(done));
}

void OfflineFader::StartingTo100(OnFader _onFader50, OnFader _onFader100) {
  StopRoutine("IEFade");
  StartRoutine("IEFade", IEFadeTwice(std::move(_onFader50), std::move(_onFader100)));
}

void OfflineFader::BlackToTransparent(OnFader _onFader100) {
  // With nothing to clear, the callback runs at once, inside this call, not a second later.
  if (alpha_ <= 0.0f) {
    if (_onFader100) _onFader100();
    return;
  }
  Fade(0.0f, std::move(_onFader100));
}
