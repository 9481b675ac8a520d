/*
 * Switches a figure between its hidden and shown controllers and fires animation triggers by name.
 * Without an animator the object is still shown or hidden.
 */
#include "game/Character/A_Animation.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

void A_Animation::SetController(size_t set) {
  // A set beyond the list leaves the current controller in place.
  if (ma_anim && set < ma_controller.size()) ma_anim->SetController(ma_controller[set]);
}

void A_Animation::f_Init() {
  SetController(0);
  gameObject().SetActive(false);
}

void A_Animation::f_Activ() {
  SetController(1);
  gameObject().SetActive(true);
}

void A_Animation::f_Activ(bool) { f_Activ(); }

void A_Animation::f_SetAnimation(E_Animation _anim) {
  if (ma_anim) ma_anim->SetTrigger(E_AnimationName(_anim));
}
