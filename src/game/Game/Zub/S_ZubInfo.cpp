/*
 * Checks that one patient's layout covers the tooth objects, then hands each non-null tooth the
 * entries at its own index.
 */
#include "game/Game/Zub/S_ZubInfo.h"

#include "engine/core/Log.h"
#include "game/Game/Zub/C_Zub.h"

eng::Transform* S_ZubInfo::f_UsedCharacter(const std::vector<C_Zub*>& _zub) const {
  size_t n = _zub.size();
  // The loop indexes all five arrays by i, so one short array leaves every tooth unplaced; surplus
  // entries are ignored.
  if (m_posZub.size() < n || m_rotateZub.size() < n || ms_zub.size() < n || ms_helpZub.size() < n ||
      s_flip.size() < n) {
    eng::Log::Error("teeth: the layout of " + ms_character + " is shorter than the " + std::to_string(n) + " teeth");
    return mt_parent;
  }
  for (size_t i = 0; i < n; ++i)
    if (_zub[i])
      _zub[i]->f_Uzed(m_posZub[i], m_rotateZub[i], ms_zub[i], ms_helpZub[i], s_flip[i], static_cast<int>(i),
                      m_zubForma);
  return mt_parent;
}
