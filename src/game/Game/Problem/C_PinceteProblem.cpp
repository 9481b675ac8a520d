/*
 * Places an object with a random picture in the mouth and, once worked, glides it to a random spot
 * near its parent's origin. f_Work marks it done at once and leaves the movement to IEWork. The
 * glide uses local coordinates and nothing here changes the parent, so the object must already
 * hang from the tray by then.
 */
#include "game/Game/Problem/C_PinceteProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Instrument/ToolFx.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Other/C_Curve.h"

namespace {
constexpr float kSettleSpeed = 2.0f;  // 0.5 s
constexpr float kSpread = 0.1f;
}  // namespace

void C_PinceteProblem::f_SetUsedProblem() {
  // Without a place for the current patient, the position and angle already in the fields are
  // used.
  if (const S_Place* place = s_places.f_Current()) {
    m_startPos = place->m_pos;
    m_rotate = place->m_rotate;
  }
  eng::Transform& t = Trans();
  if (mt_startParent) t.SetParent(mt_startParent, false);
  t.setLocalPosition(m_startPos);
  t.setLocalScale({1, 1, 1});
  t.setLocalEulerAngles({0, 0, m_rotate});
  if (ms_sr) ms_sr->sprite = ms_sprite[static_cast<size_t>(eng::Random::Range(0, 3))];
  gameObject().SetActive(true);
}

void C_PinceteProblem::f_Work() {
  f_SetDone();
  f_ActivCollider(false);
  // Settles on the tray's routines: the step's end hides what lies on the tray.
  C_Tarelka* tray = tool_fx::Tray();
  eng::Component& host = tray ? static_cast<eng::Component&>(*tray) : *this;
  host.StartRoutine("IEWork", IEWork());
}

eng::Routine C_PinceteProblem::IEWork() {
  eng::Transform& t = Trans();
  eng::Vec3 from = t.localPosition();
  eng::Curve x = C_Curve::f_GetCurve(from.x, eng::Random::Range(-kSpread, kSpread));
  eng::Curve y = C_Curve::f_GetCurve(from.y, eng::Random::Range(-kSpread, kSpread));
  float s = eng::Random::Range(0.8f, 0.9f);
  eng::Curve scale = C_Curve::f_GetCurve(1.0f, s);
  co_await eng::Tween(kSettleSpeed, [&](float p) {
    float v = scale.Evaluate(p);
    // While gliding it keeps z at -0.1, below the -0.09 to -0.01 that settled objects get at
    // random, so it does not share a depth with them.
    t.setLocalPosition({x.Evaluate(p), y.Evaluate(p), -0.1f});
    t.setLocalScale({v, v, 1.0f});
  });
  t.setLocalScale({s, s, 1.0f});
  problem_fx::Spark(t);
  t.setLocalPosition({x.Evaluate(1), y.Evaluate(1), eng::Random::Range(-0.09f, -0.01f)});
}
