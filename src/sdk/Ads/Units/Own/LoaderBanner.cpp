/*
 * Chooses the banner's downloads by the paths the creative has: an icon path takes the base's
 * icon-then-picture chain, a picture path alone fills m_screenOnly, and neither fails at once.
 */
#include "sdk/Ads/Units/Own/LoaderBanner.h"

#include <utility>

void LoaderBanner::LoadCreative() {
  if (!m_ruleCrossData.m_urlIcon.empty()) return LoadIcon();
  if (m_ruleCrossData.m_urlScreen.empty()) return Fail(kNoPicture, "neither an icon nor a picture");
  Download(m_ruleCrossData.m_urlScreen, [this](std::shared_ptr<eng::Texture> screen) {
    if (!screen) return Fail(kScreenOnlyFailed, "picture " + m_ruleCrossData.m_urlScreen + " not downloaded");
    m_screenOnly = std::move(screen);
    OnLoadedDone();
  });
}

void LoaderBanner::OnLoadedDone() {
  // Set before the base reports, because OnLoaded may show the banner right away.
  m_isFirstShowAfterLoading = true;
  LoaderAdUnit::OnLoadedDone();
}

void LoaderBanner::DropContent() {
  LoaderAdUnit::DropContent();
  m_screenOnly.reset();
}
