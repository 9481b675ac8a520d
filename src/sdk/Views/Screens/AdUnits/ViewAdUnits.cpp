/*
 * Holds what the own network's ad views share, and their common click and close paths. Backend
 * values arrive through the handlers that RegisterTargets installs and land in one Statics object,
 * which the views read when they scale pictures. Show keeps the loader, listener and click path; a
 * button press then leads to Redirect or OnClosing. OnClosing and Withdraw each give the
 * full-screen layer one Deactivated, while the plain Show here does not activate it.
 */
#include "sdk/Views/Screens/AdUnits/ViewAdUnits.h"

#include "engine/core/GameObject.h"
#include "engine/platform/UrlOpener.h"
#include "sdk/Ads/AdsTargets.h"
#include "sdk/Net/Records/GlobalSettingTargets.h"
#include "sdk/Net/UrlText.h"
#include "sdk/SdkSingletons.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/ViewsFullScreens.h"

ViewAdUnits::Statics& ViewAdUnits::Shared() {
  // Built at the first call, so callers do not depend on the order of static initialisation. The
  // reset brings back the built-in click server and sizes of 1.
  static Statics statics{TZ_AD_CLICK_SERVER, {}, {}, {}};
  static bool registered = false;
  SdkSingletons::AddResetOnce(registered, [] { statics = Statics{TZ_AD_CLICK_SERVER, {}, {}, {}}; });
  return statics;
}

void ViewAdUnits::SetUrlDomins(const std::string& _domenUrlClick) {
  if (!_domenUrlClick.empty()) Shared().domenUrlClick = _domenUrlClick;
}

void ViewAdUnits::Set(float _bannerIOScreenH, float _bannerIOScreenW, float _bannerIconH, float _bannerScreenH,
                      float _bannerScreenW) {
  Shared().bannerSizeIO = {0, _bannerIOScreenH, _bannerIOScreenW};
  Shared().bannerSize = {_bannerIconH, _bannerScreenH, _bannerScreenW};
}

void ViewAdUnits::Set(float _interIconH, float _interScreenH, float _interScreenW) {
  Shared().interSize = {_interIconH, _interScreenH, _interScreenW};
}

void ViewAdUnits::RegisterTargets() {
  AdsTargets::SetUrlClick([](const std::string& url) { SetUrlDomins(url); });
  GlobalSettingTargets::SetViewSizes(
      [](float ioH, float ioW, float iconH, float screenH, float screenW) { Set(ioH, ioW, iconH, screenH, screenW); },
      [](float iconH, float screenH, float screenW) { Set(iconH, screenH, screenW); });
}

void ViewAdUnits::Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit,
                       const std::string& _urlClick) {
  mi_onLoaderAdUnit = _onLoaderAdUnit;
  mi_onClientAdUnit = _onClientAdUnit;
  m_urlClick = _urlClick;
}

void ViewAdUnits::OnClick(AButton* _button) {
  switch (_button->_eButton()) {
    case EButton::_REDIRECT:
      return Redirect();
    case EButton::_CLOSED:
      return OnClosing();
    default:
      return;
  }
}

void ViewAdUnits::Redirect() {
  if (m_urlClick.empty()) return;
  // Only the creative's path is encoded; the server prefix is joined as it stands.
  std::string link = _domenUrlClick() + UrlText::EncodeAddress(m_urlClick);
  if (eng::UrlOpener::IsAllowed(link) && mi_onClientAdUnit) mi_onClientAdUnit->OnClicked();
  // A refused link is logged and traced by the opener.
  eng::UrlOpener::Open(link);
}

// The view is gone before the listener hears of it: a listener that shows the next ad from
// its OnClosed must not have that ad hidden again.
void ViewAdUnits::OnClosing() {
  IOnClientAdUnit* listener = mi_onClientAdUnit;
  // Cleared before the calls below: done after them, it would wipe the listener of an ad shown
  // from OnClosed.
  mi_onClientAdUnit = nullptr;
  Hide();
  if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Deactivated();
  // The local copy makes both calls reach the closed ad's listener, even if OnClosed has put a new
  // one in the field.
  if (listener) {
    listener->OnClosed();
    listener->OnDestroy();
  }
}

// The listener and the click path stay, so a tap on a view still on screen is reported as before.
void ViewAdUnits::Destroy() { mi_onLoaderAdUnit = nullptr; }

void ViewAdUnits::Withdraw() {
  // A hidden view has already given the layer back; a second Deactivated could take it from
  // another view that still needs it.
  if (!gameObject().activeSelf()) return;
  mi_onClientAdUnit = nullptr;
  Hide();
  if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Deactivated();
}
