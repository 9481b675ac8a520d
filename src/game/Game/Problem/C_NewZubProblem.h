#pragma once
// The outline of a pulled tooth in its former place: invisible until the new
// tooth is held, then pulsing; the new tooth dropped on it restores the tooth.

#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "game/Game/Problem/C_Problem.h"

namespace eng {
class SpriteRenderer;
}
class C_ForcepcProblem;

class C_NewZubProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  std::string f_ClassName() const override { return "C_NewZubProblem"; }
  void f_SetUsedProblem() override;
  void f_Work() override;
  void f_SetUsedInstrument(bool _used) override;
  eng::Routine IEHelp() override;
  // The outline picture for a tooth shown with picture `toothSprite`.
  eng::SpritePtr f_GetSprite(const eng::SpritePtr& toothSprite) const;

  eng::SpriteRenderer* ms_sr = nullptr;
  C_ForcepcProblem* c_problem = nullptr;
  // Outline pictures by the name of the tooth picture they outline; the
  // patients of one jaw form do not share their tooth kinds, so the outline
  // follows the tooth's own picture.
  std::map<std::string, eng::SpritePtr> c_sprite;
  int m_idZub = 0;
};
