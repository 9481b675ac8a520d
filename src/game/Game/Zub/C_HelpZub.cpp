/*
 * Switches the outline of a tooth on and off. f_Help first resets through f_Init, then activates
 * the object and its animator if the hint is wanted; the picture is set separately and survives
 * the reset.
 */
#include "game/Game/Zub/C_HelpZub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Other/C_Curve.h"

void C_HelpZub::f_Init() {
  gameObject().SetActive(false);
  if (ma_anim) ma_anim->enabled = false;
  // Alpha 0 keeps the outline unseen until something raises it.
  if (ms_sr) ms_sr->color = {0.0f, 1.0f, 0.0f, 0.0f};
}

void C_HelpZub::f_SetSprite(eng::SpritePtr _sprite, bool _flipX, bool _flipY) {
  if (!ms_sr) return;
  ms_sr->sprite = std::move(_sprite);
  ms_sr->flipX = _flipX;
  ms_sr->flipY = _flipY;
}

void C_HelpZub::f_Help(bool _help) {
  f_Init();
  if (!_help) return;
  gameObject().SetActive(true);
  if (ma_anim) ma_anim->enabled = true;
}

eng::Routine C_HelpZub::IEHelp() {
  co_await eng::TweenCurve(
      1.0f, C_Curve::f_GetCurve(0.0f, 1.0f, 0.0f, 0.5f),
      [this](float a) {
        if (ms_sr) ms_sr->color.a = a;
      },
      [this] { StartRoutine("IEHelp", IEHelp()); });
}
