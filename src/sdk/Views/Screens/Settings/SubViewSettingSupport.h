#pragma once
// The settings screen's support tab: send an idea and report a problem, both
// opening the maker's review page for this app.

#include "sdk/Views/Screens/Settings/ASubViewSetting.h"

class SubViewSettingSupport : public ASubViewSetting {
 public:
  static SubViewSettingSupport* _this() { return mi_this; }

  ~SubViewSettingSupport() override;
  void Init() override;
  void SetLanguage() override;
  void SetPortrait() override { Layout(true); }
  void SetLandscape() override { Layout(false); }
  void OnClick(AButton* _button) override;

  // The maker's review page: site + "/review?id=" + the app's store id, encoded.
  static std::string ReviewUrl();

 private:
  void Layout(bool portrait);
  static inline SubViewSettingSupport* mi_this = nullptr;
};
