/*
 * Dresses two shared renderers as one patient's scan: f_Activ picks the sprites and parts by id,
 * and Lay hangs each renderer over its part. A missing spot parent is logged and returned as null.
 */
#include "game/Game/Problem/S_SpriteScanerInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float kOverFigure = -0.3f;  // in front of the figure's part

template <class T>
T At(const std::vector<T>& list, int id) {
  // An id outside the list gives an empty value, so the lists may differ in length.
  return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<size_t>(id)] : T{};
}

void Lay(eng::SpriteRenderer* sr, const eng::SpritePtr& sprite, eng::Transform* over) {
  if (!sr) return;
  // Assigned even when empty, so the previous patient's picture does not stay.
  sr->sprite = sprite;
  eng::Transform& t = sr->transform();
  // Without a part the renderer keeps its parent, but its pose is still reset.
  if (over) t.SetParent(over, false);
  t.setLocalPosition({0, 0, kOverFigure});
  t.setLocalScale({1, 1, 1});
  t.setLocalEulerAngles({0, 0, 0});
}
}  // namespace

eng::Transform* S_SpriteScanerInfo::f_Activ(int _id) {
  Lay(ms_srBody, At(ms_spriteBody, _id), At(mt_body, _id));
  Lay(ms_srHead, At(ms_spriteHead, _id), At(mt_head, _id));
  eng::Transform* parent = At(mt_parent, _id);
  if (!parent) eng::Log::Error("scanner: no scan picture for patient " + std::to_string(_id));
  return parent;
}
