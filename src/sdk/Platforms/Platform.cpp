/*
 * Builds store links and picks the ad unit ids from the configuration, which is read on each call,
 * so a changed store type or test mode takes effect at once; SetAdUnitsData has to run before real
 * ids come back.
 */
#include "sdk/Platforms/Platform.h"

#include "sdk/Ads/DevInfo.h"
#include "sdk/Net/UrlText.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroConfig.h"

namespace {

// Empty until DevInfo exists, and the links are then built without a package.
std::string PackageName() { return DevInfo::_this() ? DevInfo::_this()->_PACKAGE_NAME() : ""; }
// The package as one piece of a path or query: a name with a space or a "&" still makes one link.
std::string PackagePiece() { return UrlText::Encode(PackageName()); }
int32_t StoreType() { return TambroConfig::_this().facade.me_storeType; }

}  // namespace

void Platform::SetAdUnitsData(const AdUnitsAndroid* _adUnitsAndroid, const AdUnitsDummyAndroid* _adUnitsDummyAndroid) {
  mc_adUnitsAndroid = _adUnitsAndroid;
  mc_adUnitsDummyAndroid = _adUnitsDummyAndroid;
  // Clears both borrowed pointers, so nothing is left pointing at components of a world that has
  // ended.
  SdkSingletons::AddReset([] {
    mc_adUnitsAndroid = nullptr;
    mc_adUnitsDummyAndroid = nullptr;
  });
}

const AdUnitsData& Platform::GetAdUnitsData() {
  static const AdUnitsAndroid kNone;
  // The cast gives both arms of the choice one type, the base that the two id sets share.
  const AdUnitsData* data = TambroConfig::_this().facade.m_isTesting
                                ? static_cast<const AdUnitsData*>(mc_adUnitsDummyAndroid)
                                : mc_adUnitsAndroid;
  return data ? *data : kNone;
}

std::string Platform::GetPathRateApp() {
  switch (StoreType()) {
    case EStoreType::_GOOGLE_PLAY:
      return "market://details?id=" + PackagePiece();
    case EStoreType::_HUAWEI:
      return std::string(kAppGalleryHost) + "/marketshare/app/C" + PackagePiece();
    case EStoreType::_AMAZON:
      return std::string(kAmazonHost) + "/gp/product/" + PackagePiece();
    default:
      return "";
  }
}

std::string Platform::GetUrlMoreGames(const std::string& _developerName) {
  switch (StoreType()) {
    case EStoreType::_GOOGLE_PLAY:
      return "market://search?q=" + UrlText::Encode("pub:" + _developerName);
    case EStoreType::_HUAWEI:
      // The developer name is not used for this store; the link is the app's own page.
      return GetPathRateApp();
    case EStoreType::_AMAZON:
      return std::string(kAmazonHost) + "/s?i=mobile-apps&rh=p_4%3A" + UrlText::Encode(_developerName);
    default:
      return "";
  }
}

std::string Platform::GetUrlSite(const std::string& _urlYourSite) {
  const std::string site = UrlText::EncodeAddress(_urlYourSite);
  switch (StoreType()) {
    case EStoreType::_GOOGLE_PLAY:
      return UrlText::Join(site, "googlePlay/" + PackagePiece());
    case EStoreType::_HUAWEI:
      return UrlText::Join(site, "huawei/" + PackagePiece());
    case EStoreType::_AMAZON:
      return UrlText::Join(site, "amazon/" + PackagePiece());
    default:
      // With no store folder to add, the package follows the address directly, without Join.
      return site + PackagePiece();
  }
}
