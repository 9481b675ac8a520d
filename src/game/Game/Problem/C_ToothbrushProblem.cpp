/*
 * Lays a mark on a tooth from a table: the tooth's m_idZubForma picks the record, and its m_idZub
 * picks the scale, position and turn within it. Without a tooth the pose is left alone, but the
 * mark is still made opaque and shown.
 */
#include "game/Game/Problem/C_ToothbrushProblem.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Problem/ProblemFx.h"
#include "game/Game/Problem/ToothPlacement.h"
#include "game/Game/Zub/C_Zub.h"

void C_ToothbrushProblem::f_SetUsedProblem() {
  eng::Transform& t = Trans();
  if (C_Zub* zub = tooth_placement::Take(*this, t)) {
    size_t form = static_cast<size_t>(zub->m_idZubForma);
    // Stands in when the form has no record in s_pos.
    S_ToothbrushProblemPosition none;
    const S_ToothbrushProblemPosition& record = form < s_pos.size() ? s_pos[form] : none;
    t.setLocalScale(record.f_Scale(zub->m_idZub));
    t.setLocalPosition(record.f_Pos(zub->m_idZub));
    t.setLocalEulerAngles({0, 0, record.f_Rotate(zub->m_idZub)});
  }
  f_SetAlpha(1.0f);  // opaque white; the sander keeps its picture's colour
  gameObject().SetActive(true);
}
