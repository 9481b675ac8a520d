#pragma once
// The settings screen's legal tab: the privacy policy and the terms of use,
// each opening the legal documents screen over the settings.

#include "sdk/Views/Screens/Settings/ASubViewSetting.h"

class SubViewSettingLegal : public ASubViewSetting {
 public:
  static SubViewSettingLegal* _this() { return mi_this; }

  ~SubViewSettingLegal() override;
  void Init() override;
  void SetLanguage() override;
  void SetPortrait() override { Layout(true); }
  void SetLandscape() override { Layout(false); }
  void OnClick(AButton* _button) override;

 private:
  void Layout(bool portrait);
  static inline SubViewSettingLegal* mi_this = nullptr;
};
