/*
 * Runs the support tab, whose clicks all lead to one review address, built afresh each time from
 * the site that TambroCenter holds and the package name that VivuriDev holds.
 */
#include "sdk/Views/Screens/Settings/SubViewSettingSupport.h"

#include "engine/platform/UrlOpener.h"
#include "sdk/Net/UrlText.h"
#include "sdk/TambroCenter.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/VivuriDev.h"

SubViewSettingSupport::~SubViewSettingSupport() {
  if (mi_this == this) mi_this = nullptr;
}

void SubViewSettingSupport::Init() { Register(mi_this, this); }

void SubViewSettingSupport::SetLanguage() {
  SetButtonTexts({"supportSendIdea", "supportSendError"});
  // Laid out again after the texts change, but only once mh_transButtons is set.
  if (mh_transButtons) Layout(TambroViews::_isScreenPortrait());
}

void SubViewSettingSupport::Layout(bool portrait) { LayoutButtons(portrait, 54, 60); }

std::string SubViewSettingSupport::ReviewUrl() {
  // The facade's package name is the store's app id where the store names apps by number.
  std::string id = VivuriDev::_this() ? VivuriDev::_this()->GetPackageName() : "";
  std::string site = TambroCenter::_center() ? TambroCenter::_center()->_urlYourSite() : "";
  return UrlText::Join(UrlText::EncodeAddress(site), "review") + "?id=" + UrlText::Encode(id);
}

// In this tab the roles _PRIVACY_POLICY and _TERMS_OF_USE both open the review page, not a legal
// text; any other role is ignored.
void SubViewSettingSupport::OnClick(AButton* _button) {
  EButton::E role = _button->_eButton();
  if (role == EButton::_PRIVACY_POLICY || role == EButton::_TERMS_OF_USE) eng::UrlOpener::Open(ReviewUrl());
}
