/*
 * Ties an animation to the press: it starts on press, and on release goes idle before the shared
 * rubbing release runs.
 */
#include "game/Game/Instrument/C_Sander.h"

#include "engine/render/Animator.h"

namespace {
constexpr const char* kWorkState = "Work";
constexpr const char* kIdleState = "Idle";
}  // namespace

void C_Sander::f_RunAnim(bool _run) {
  if (!ma_anim || !ma_anim->controller()) return;
  ma_anim->Play(_run ? kWorkState : kIdleState);
  // Applied at once, because on release the next line disables the animator.
  ma_anim->Apply();
  ma_anim->enabled = _run;
}

void C_Sander::f_Init() {
  f_RunAnim(false);
  A_RubbingInstrument::f_Init();
}

void C_Sander::f_Down() { f_RunAnim(true); }

void C_Sander::f_Up() {
  f_RunAnim(false);
  A_RubbingInstrument::f_Up();
}
