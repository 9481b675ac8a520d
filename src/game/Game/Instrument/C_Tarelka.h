#pragma once
// The tray at the left edge onto which tools put what they take out of the mouth.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class C_Tarelka : public eng::Component {
 public:
  void f_Init();
  void f_Activ(bool _activ);
  // Keeps `_obj` for the next reset; the caller puts it under the returned transform.
  eng::Transform* f_SetObj(eng::GameObject* _obj);
  void f_ResetObj();
  // Where objects put on the tray go (registered or not).
  eng::Transform* f_DropSpot();
  // A random place local to the drop spot, up to `_spread` off it in x and y
  // but never outside the drop area, so that it lies on the visible part.
  eng::Vec2 f_GetPlace(float _spread) const;

  eng::Transform* mt_trans = nullptr;
  eng::Transform* mt_drop = nullptr;  // the spot on the tray where objects are put; the tray itself when unset
  // Half size of the area around the drop spot that shows on screen with room
  // for a tooth: the tray's middle lies on the screen's edge.
  eng::Vec2 m_dropArea{0.1f, 0.1f};
  float m_startPosX = 0.0f;
  float m_donePosX = 0.0f;
  std::vector<eng::GameObject*> l_usedObj;

 private:
  eng::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  eng::Routine IEActiv(bool _activ);
};
