/*
 * Loads the game top's icon and reports the unit loaded once the texture is here; an empty address
 * or a null texture ends the load through Fail.
 */
#include "sdk/Ads/Units/Own/LoaderGameTop.h"

#include <utility>

void LoaderGameTop::LoadCreative() {
  if (m_ruleCrossData.m_urlIcon.empty()) return Fail(kNoIcon, "no icon");
  LoadIcon();
}

void LoaderGameTop::OnLoadIcon(std::shared_ptr<eng::Texture> _icon) {
  if (!_icon) return Fail(kIconFailedGameTop, "icon " + m_ruleCrossData.m_urlIcon + " not downloaded");
  m_icon = std::move(_icon);
  m_isFirstShowAfterLoading = true;
  OnLoadedDone();
}
