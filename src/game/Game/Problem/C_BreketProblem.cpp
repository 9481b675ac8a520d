/*
 * Turns a tooth by a random angle at placement and plays the finale once every problem in the
 * passed list is done. The list overload of f_Work starts IEWork on the problems, and IEWaitWork
 * waits for the first one's before it ends the treatment. IEWork runs line, straightening and star
 * in turn; the line's two curves also give the star its place halfway along. m_startRotate ties
 * the turn at placement to the turn back.
 */
#include "game/Game/Problem/C_BreketProblem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/render/LineRenderer.h"
#include "game/Game/C_MG_Game.h"
#include "game/Game/Instrument/ToolFx.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Game/Zub/C_ZubController.h"
#include "game/Other/C_Curve.h"
#include "game/UI/C_TouchController.h"

namespace {
constexpr int kMaxTurn = 25;  // degrees, a whole number of [-25, 25)
constexpr float kLineZ = 0.01f;
constexpr float kStraightenSpeed = 0.5f;  // 2 s
constexpr float kStarSpeed = 2.0f;        // 0.5 s
}  // namespace

void C_BreketProblem::f_Init(eng::Transform* _startParent) {
  if (ml_line) ml_line->enabled = false;
  if (mt_star) {
    // IEStar may have moved the star under the tooth's parent, so it is brought back here and
    // scaled to nothing.
    mt_star->SetParent(&Trans(), false);
    mt_star->setLocalScale({0, 0, 1});
  }
  C_Problem::f_Init(_startParent);
}

void C_BreketProblem::f_SetUsedProblem() {
  c_zub = C_ZubController::_get ? C_ZubController::_get->f_GetBreketZub(m_id) : nullptr;
  if (!c_zub) {
    eng::Log::Error("problems: C_BreketProblem has no tooth " + std::to_string(m_id));
    return f_SetDone();
  }
  eng::Transform& tooth = problem_fx::ToothTrans(*c_zub);
  eng::Transform& t = Trans();
  t.SetParent(&tooth, false);
  t.setLocalScale({1, 1, 1});
  t.setLocalPosition({0, 0, -0.1f});
  m_startRotate = static_cast<float>(eng::Random::Range(-kMaxTurn, kMaxTurn));
  eng::Vec3 e = tooth.localEulerAngles();
  // IEStraighten adds back what is subtracted here: with a tooth at 0 and m_startRotate 10, the
  // tooth waits at -10 and ends at 0.
  tooth.setLocalEulerAngles({e.x, e.y, e.z - m_startRotate});
  gameObject().SetActive(true);
}

void C_BreketProblem::f_Work() {
  f_SetDone();
  f_ActivCollider(false);
  if (c_zub) c_zub->f_Help(false);
}

void C_BreketProblem::f_Work(const std::vector<C_Problem*>& _zub) {
  for (C_Problem* p : _zub)
    if (p && !p->m_done) return;
  if (_zub.empty()) return;
  C_TouchController::Lock();
  // Index 0 is left out because IEWaitWork runs that problem's IEWork itself; starting it here too
  // would play it twice.
  for (size_t i = 1; i < _zub.size(); ++i)
    if (_zub[i]) _zub[i]->StartRoutine("IEWork", _zub[i]->IEWork());
  tool_fx::SlidePlate(false);
  StartRoutine("IEWaitWork", IEWaitWork(_zub[0]));
}

eng::Routine C_BreketProblem::IEWaitWork(C_Problem* _first) {
  if (_first) co_await _first->IEWork();
  problem_fx::Spark(eng::Vec3{0, 0, 0});
  co_await eng::Seconds{1.0f};
  if (C_MG_Game::_get) C_MG_Game::_get->f_DoneWork();
}

eng::Routine C_BreketProblem::IELine(eng::Curve& x, eng::Curve& y) {
  eng::Vec3 from = Trans().position();
  eng::Vec3 to = mt_nextBreket->position();
  x = C_Curve::f_GetCurve(from.x, to.x);
  y = C_Curve::f_GetCurve(from.y, to.y);
  float z = from.z + kLineZ;
  // The curves are filled before this exit because IEWork reads them for the star even when there
  // is no line to draw.
  if (!ml_line) co_return;
  ml_line->enabled = true;
  ml_line->useWorldSpace = true;
  if (ml_line->positions.size() < 3) ml_line->positions.resize(3);
  ml_line->positions[0] = ml_line->positions[1] = {x.Evaluate(0), y.Evaluate(0), z};
  for (float t = 0.0f; t < 1.0f;) {
    t += eng::Time::deltaTime();
    ml_line->positions[2] = {x.Evaluate(t), y.Evaluate(t), z};
    co_await eng::NextFrame{};
  }
}

eng::Routine C_BreketProblem::IEStraighten() {
  if (!c_zub) co_return;
  eng::Transform& tooth = problem_fx::ToothTrans(*c_zub);
  float from = tooth.localEulerAngles().z;
  eng::Curve turn = C_Curve::f_GetCurve(from, from + m_startRotate);
  co_await eng::TweenCurve(
      kStraightenSpeed, turn,
      [&](float z) {
        tooth.setLocalEulerAngles({0, 0, z});
      },
      [&] {
        // The closing callback sets the exact end angle, whatever the last curve sample was.
        tooth.setLocalEulerAngles({0, 0, from + m_startRotate});
      });
}

eng::Routine C_BreketProblem::IEStar(eng::Vec3 at) {
  if (!mt_star) co_return;
  if (c_zub && problem_fx::ToothTrans(*c_zub).parent())
    mt_star->SetParent(problem_fx::ToothTrans(*c_zub).parent(), true);
  mt_star->setPosition(at);
  co_await eng::TweenCurve(kStarSpeed, C_Curve::f_GetActivScale(), [this](float v) {
    mt_star->setLocalScale({v, v, 1});
  });
}

eng::Routine C_BreketProblem::IEWork() {
  eng::Curve x, y;
  eng::Vec3 at = Trans().position();
  if (mt_nextBreket) {
    co_await IELine(x, y);
    at = {x.Evaluate(0.5f), y.Evaluate(0.5f), at.z};
  } else {
    // The last bracket has no line; its star sits on the bracket itself.
    co_await eng::Seconds{1.0f};
  }
  co_await IEStraighten();
  // The line adds kLineZ and the star subtracts it, which puts the bracket between them: with the
  // bracket at z -0.1, the line lies at -0.09 and the star at -0.11.
  at.z = Trans().position().z - kLineZ;
  co_await IEStar(at);
}
