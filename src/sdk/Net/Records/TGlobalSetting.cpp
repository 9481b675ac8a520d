#include "sdk/Net/Records/TGlobalSetting.h"

#include <array>

#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/Records/GlobalSettingTargets.h"
#include "sdk/SdkSingletons.h"

namespace {
// The sizes last handed to the views, which start at 1. A size not above 0 keeps the one before: an answer
// that leaves a size out must not shrink the views to nothing.
struct HandedSizes {
  std::array<float, 5> banner{1, 1, 1, 1, 1};
  std::array<float, 3> interstitial{1, 1, 1};
};

HandedSizes& Handed() {
  static HandedSizes sizes;
  static bool registered = false;
  SdkSingletons::AddResetOnce(registered, [] { sizes = {}; });
  return sizes;
}

template <size_t N>
void KeepPositive(std::array<float, N>& handed, const std::array<float, N>& sent) {
  for (size_t i = 0; i < N; ++i)
    if (sent[i] > 0) handed[i] = sent[i];
}

void StoreIfSent(IdbLocal& store, void (IdbLocal::*set)(const std::string&), const std::string& url) {
  if (!url.empty()) (store.*set)(url);
}
}  // namespace

void TGlobalSetting::Apply() const {
  if (IdbLocal* store = dbLocal::_this()) {
    store->_sessionPeriod(SessionPeriod);
    StoreIfSent(*store, &IdbLocal::_domenUrlClick, RD);
    StoreIfSent(*store, &IdbLocal::_domenUrlImage, P);
    StoreIfSent(*store, &IdbLocal::_domenUrlVideo, V);
  }
  HandedSizes& sizes = Handed();
  KeepPositive(sizes.banner, {Banner_IO_Screen_H, Banner_IO_Screen_W, Banner_Icon_H, Banner_Screen_H, Banner_Screen_W});
  KeepPositive(sizes.interstitial, {Inter_Icon_H, Inter_Screen_H, Inter_Screen_W});
  const auto& b = sizes.banner;
  GlobalSettingTargets::BannerSizes(b[0], b[1], b[2], b[3], b[4]);
  const auto& i = sizes.interstitial;
  GlobalSettingTargets::InterstitialSizes(i[0], i[1], i[2]);
  GlobalSettingTargets::ContentRating(CR);
  GlobalSettingTargets::KidsMode(K != 0);
}
