/*
 * Fills a hole by growing mt_spot, whose local x scale holds the progress between calls.
 * f_SetUsedProblem takes a tooth and sets the spot back to 0, and each f_Work call adds a frame of
 * growth until it reaches 1.
 */
#include "game/Game/Problem/C_TubeProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/Problem/ToothPlacement.h"

void C_TubeProblem::f_SetUsedProblem() {
  eng::Transform& t = Trans();
  if (tooth_placement::Take(*this, t)) {
    t.setLocalPosition({0, 0, -0.11f});
    t.setLocalScale({1, 1, 1});
    t.setLocalEulerAngles({0, 0, 0});
  }
  if (mt_spot) mt_spot->setLocalScale({0, 0, 1});
  if (ms_sr) ms_sr->color = eng::Color::White();
  gameObject().SetActive(true);
}

void C_TubeProblem::f_Work() {
  // Keeps a late call from repeating the completion or moving the bar again.
  if (m_done) return;
  float dt = eng::Time::deltaTime();
  float s = (mt_spot ? mt_spot->localScale().x : 0.0f) + kGrowSpeed * dt;
  if (s >= 1.0f) {
    f_SetDone();
    f_ActivCollider(false);
    f_SetUsedInstrument(false);
    problem_fx::Spark(Trans());
    s = 1.0f;
  }
  // A full fill takes about 3.3 s, so the calls pass on about 0.5 in all.
  problem_fx::Advance(*this, kBarSpeed * dt);
  if (mt_spot) mt_spot->setLocalScale({s, s, 1});
}
