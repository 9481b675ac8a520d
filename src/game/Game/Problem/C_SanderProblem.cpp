/*
 * Changes only the alpha, so the red, green and blue already set on the sprite stay.
 */
#include "game/Game/Problem/C_SanderProblem.h"

#include "engine/render/SpriteRenderer.h"

void C_SanderProblem::f_SetAlpha(float _alpha) {
  if (ms_sr) ms_sr->color.a = _alpha;
}
