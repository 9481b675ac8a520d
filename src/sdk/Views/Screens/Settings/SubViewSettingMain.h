#pragma once
// The settings screen's main tab: the music and sound switches, then the
// language (with the active language's flag), more games, site and rate buttons.

#include "sdk/Views/Screens/Settings/ASubViewSetting.h"

namespace eng {
class SpriteRenderer;
}
class ButtonSettingSwitch;

class SubViewSettingMain : public ASubViewSetting {
 public:
  static constexpr float kFlagHeight = 0.12f;
  static SubViewSettingMain* _this() { return mi_this; }

  ButtonSettingSwitch* mc_butMusic = nullptr;
  ButtonSettingSwitch* mc_butSound = nullptr;
  eng::SpriteRenderer* mh_butLanguageFlag = nullptr;

  ~SubViewSettingMain() override;
  void Init() override;
  void SetLanguage() override;
  void SetPortrait() override { Layout(true); }
  void SetLandscape() override { Layout(false); }
  IASubViewSetting* Activated() override;
  void OnClick(AButton* _button) override;

  // The language button leads somewhere only with two languages or more.
  static bool CanChooseLanguage();

 private:
  void Layout(bool portrait);
  void LayoutSwitch(ButtonSettingSwitch& _switch) const;
  void PlaceFlag() const;
  AButton* LanguageButton() const { return mmh_buttons.empty() ? nullptr : mmh_buttons[0]; }
  static inline SubViewSettingMain* mi_this = nullptr;
};
