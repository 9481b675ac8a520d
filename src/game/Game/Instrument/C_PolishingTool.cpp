/*
 * Spins the head on each drag before handing over to the shared rubbing code, and filters effect
 * switches so that a repeated state never reaches the base class.
 */
#include "game/Game/Instrument/C_PolishingTool.h"

#include "engine/core/Time.h"
#include "game/Game/Instrument/FixedProblemId.h"
#include "game/Mananger/C_Sound.h"

void C_PolishingTool::f_ActivInstrument() { fixed_problem_id::Apply(*this, kProblemId); }

void C_PolishingTool::f_Drag() {
  f_WorkSander();
  A_RubbingInstrument::f_Drag();
}

void C_PolishingTool::f_WorkSander() {
  if (!mt_sander) return;
  eng::Vec3 e = mt_sander->localEulerAngles();
  // Scaling by the frame time makes the speed independent of frame rate: 0.02 s turns the head 20
  // degrees.
  mt_sander->setLocalEulerAngles({e.x, e.y, e.z + kSpin * eng::Time::deltaTime()});
}

void C_PolishingTool::f_ActivParticle(bool _activ) {
  if (f_EffectOn() != _activ) A_RubbingInstrument::f_ActivParticle(_activ);
}

void C_PolishingTool::f_SetVoice() { C_Sound::Voice(kVoice); }
