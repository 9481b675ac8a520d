/*
 * Plays the door's frames forwards to open and backwards to close, with a sound for each. f_Open
 * starts the routine and returns, so callers do not wait for the door.
 */
#include "game/ChoiseCharacter/C_Door.h"

#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"

namespace {
constexpr int kOpenEffect = 2;
constexpr int kCloseEffect = 3;
constexpr float kFrameSpeed = 4.0f;  // 0.25 s
constexpr float kLastFrame = 8.0f;
}  // namespace

void C_Door::ShowFrame(int frame) {
  // A frame without a sprite in the list leaves the last picture standing.
  if (ms_sr && frame >= 0 && frame < static_cast<int>(ms_sprite.size())) ms_sr->sprite = ms_sprite[frame];
}

void C_Door::f_Init() { ShowFrame(0); }

void C_Door::f_Open(bool _open) { StartRoutine("IEOpen", IEOpen(_open)); }

eng::Routine C_Door::IEOpen(bool _open) {
  eng::Curve frames;
  if (_open) {
    // Only opening waits, while the patient is still walking; closing starts at once, with the
    // patient already in the doorway.
    co_await eng::Seconds{1.0f};
    C_Sound::Other(kOpenEffect);
    frames = C_Curve::f_GetCurve(0.0f, kLastFrame);
  } else {
    C_Sound::Other(kCloseEffect);
    frames = C_Curve::f_GetCurve(kLastFrame, 0.0f);
  }
  // The frame is the curve's value cut towards zero.
  co_await eng::TweenCurve(kFrameSpeed, frames, [this](float v) { ShowFrame(static_cast<int>(v)); });
}
