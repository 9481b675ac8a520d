/*
 * Starts the icon load, or fails at once when the rule names no icon address.
 */
#include "sdk/Ads/Units/Own/LoaderInterstitial.h"

void LoaderInterstitial::LoadCreative() {
  if (m_ruleCrossData.m_urlIcon.empty()) return Fail(kNoPicture, "no icon");
  LoadIcon();
}
