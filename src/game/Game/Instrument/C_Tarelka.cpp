/*
 * Slides the tray between a hidden place beyond the left screen edge and an open place on the
 * edge, and remembers the objects registered on it. f_Init works out both places, so it has to run
 * before f_Activ picks one as the target.
 */
#include "game/Game/Instrument/C_Tarelka.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Curve.h"
#include "game/Other/ScreenEdge.h"

namespace {
constexpr float kOutside = 0.5f;
constexpr float kSpeed = 2.0f;  // 0.5 s
constexpr int kSlideEffect = 9;
}  // namespace

void C_Tarelka::f_Init() {
  // A slide still running would go on moving the tray after it has been put back.
  StopRoutine("IEActiv");
  float left = screen_edge::Left();
  // With the edge at -3, the tray hides at -3.5 and opens at -3.
  m_startPosX = left - kOutside;
  m_donePosX = left;
  eng::Vec3 p = Trans().position();
  Trans().setPosition({m_startPosX, p.y, p.z});
  gameObject().SetActive(false);
}

void C_Tarelka::f_Activ(bool _activ) {
  // Shown for both directions, so that a slide out is visible too; the end callback hides it
  // afterwards.
  gameObject().SetActive(true);
  // The new slide starts from the tray's current x, so reversing half way makes no jump.
  StopRoutine("IEActiv");
  StartRoutine("IEActiv", IEActiv(_activ));
}

eng::Routine C_Tarelka::IEActiv(bool _activ) {
  C_Sound::Other(kSlideEffect);
  // World values written as local x: the tray's parent does not offset it horizontally.
  eng::Curve x = C_Curve::f_GetCurve(Trans().localPosition().x, _activ ? m_donePosX : m_startPosX);
  co_await eng::TweenCurve(
      kSpeed, x,
      [this](float v) {
        eng::Vec3 p = Trans().localPosition();
        Trans().setLocalPosition({v, p.y, p.z});
      },
      [this, _activ] { gameObject().SetActive(_activ); });
}

eng::Transform* C_Tarelka::f_SetObj(eng::GameObject* _obj) {
  if (_obj) l_usedObj.push_back(_obj);
  return f_DropSpot();
}

eng::Transform* C_Tarelka::f_DropSpot() { return mt_drop ? mt_drop : &Trans(); }

eng::Vec2 C_Tarelka::f_GetPlace(float _spread) const {
  // Each axis is capped on its own: a spread of 0.3 with the default area gives -0.1 to 0.1.
  float x = std::min(_spread, m_dropArea.x);
  float y = std::min(_spread, m_dropArea.y);
  return {eng::Random::Range(-x, x), eng::Random::Range(-y, y)};
}

void C_Tarelka::f_ResetObj() {
  for (eng::GameObject* obj : l_usedObj)
    if (obj) obj->SetActive(false);
  // The objects are only hidden, not destroyed, and the next reset does not touch them again.
  l_usedObj.clear();
}
