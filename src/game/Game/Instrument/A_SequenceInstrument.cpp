#include "game/Game/Instrument/A_SequenceInstrument.h"

#include "engine/core/Tween.h"
#include "game/Other/C_Curve.h"
#include "game/UI/C_TouchController.h"

namespace {
constexpr float kReturnSpeed = 4.0f;  // 0.25 s
}

void A_SequenceInstrument::f_EndDrag(bool unlock) {
  TraceTool("up");
  if (C_TouchController::_get) C_TouchController::_get->f_DoneTouch(unlock);
}

eng::Routine A_SequenceInstrument::IEGlideHome(std::function<void()> end) {
  f_ActivCollider(false);
  eng::Transform& t = Trans();
  eng::Vec3 from = t.localPosition();
  eng::Curve x = C_Curve::f_GetCurve(from.x, m_startPos.x);
  eng::Curve y = C_Curve::f_GetCurve(from.y, m_startPos.y);
  eng::Curve scale = C_Curve::f_GetCurve(t.localScale().y, m_startScale);
  co_await eng::Tween(
      kReturnSpeed,
      [&](float p) {
        t.setLocalPosition({x.Evaluate(p), y.Evaluate(p), t.localPosition().z});
        float v = scale.Evaluate(p);
        SetScale(v, v);
      },
      [&] {
        t.setLocalPosition(m_startPos);
        SetScale(m_startScale, m_startScale);
        if (end) end();
      });
}
