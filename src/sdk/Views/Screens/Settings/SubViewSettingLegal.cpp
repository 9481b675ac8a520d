/*
 * The legal tab's buttons: their texts, their font sizes per orientation (50 portrait, 54
 * landscape) and the hand-over of a press to ViewSettings, which gets the button's role to tell
 * the two documents apart.
 */
#include "sdk/Views/Screens/Settings/SubViewSettingLegal.h"

#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/Settings/ViewSettings.h"
#include "sdk/Views/TambroViews.h"

SubViewSettingLegal::~SubViewSettingLegal() {
  if (mi_this == this) mi_this = nullptr;
}

void SubViewSettingLegal::Init() { Register(mi_this, this); }

void SubViewSettingLegal::SetLanguage() {
  SetButtonTexts({"privacyPolicy", "termsOfUse"});
  if (mh_transButtons) Layout(TambroViews::_isScreenPortrait());
}

void SubViewSettingLegal::Layout(bool portrait) { LayoutButtons(portrait, 50, 54); }

void SubViewSettingLegal::OnClick(AButton* _button) {
  EButton::E role = _button->_eButton();
  if (role == EButton::_PRIVACY_POLICY || role == EButton::_TERMS_OF_USE) ViewSettings::OpenLegal(role);
}
