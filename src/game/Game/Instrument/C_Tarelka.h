#pragma once
// The tray at the left edge onto which tools put what they take out of the mouth.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Routine.h"

class C_Tarelka : public eng::Component {
 public:
  void f_Init();
  void f_Activ(bool _activ);
  // Keeps `_obj` for the next reset; the caller puts it under the returned transform.
  eng::Transform* f_SetObj(eng::GameObject* _obj);
  void f_ResetObj();

  eng::Transform* mt_trans = nullptr;
  eng::Transform* mt_drop = nullptr;  // the spot on the tray where objects are put; the tray itself when unset
  float m_startPosX = 0.0f;
  float m_donePosX = 0.0f;
  std::vector<eng::GameObject*> l_usedObj;

 private:
  eng::Transform& Trans() { return mt_trans ? *mt_trans : transform(); }
  eng::Routine IEActiv(bool _activ);
};
