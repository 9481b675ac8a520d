#pragma once
// The settings screen, the parents' corner: behind the parental gate and the
// SDK fader it covers the whole display with a top bar of three tab links
// (main, legal, support) and a leave button. The full-screen layer stays
// active while it is open, so the game below takes no taps and the banner and
// the game top stay paused. The caller hears before-showing true at once, and
// before-showing false then finish when the screen has closed or the gate has
// refused.

#include <array>

#include "sdk/TambroDelegates.h"
#include "sdk/Views/Screens/Common/AView.h"
#include "sdk/Views/Screens/Common/EButton.h"

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng
class ASubViewSetting;
class ButtonTextLine;
class IASubViewSetting;

class IViewSettings {
 public:
  virtual ~IViewSettings() = default;
  virtual void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) = 0;
  // Hidden while another screen covers it, shown again unchanged.
  virtual void SetPause(bool _isPause) = 0;
};

class ViewSettings : public AView, public IViewSettings {
 public:
  static IViewSettings* _this() { return mi_this; }
  // The screens a tab opens over the settings; the settings pause meanwhile.
  static void OpenLanguages();
  static void OpenLegal(EButton::E _role);

  eng::Transform* mh_transLeft = nullptr;
  eng::Transform* mh_transRight = nullptr;
  eng::SpriteRenderer* mc_spRenFon = nullptr;
  eng::SpriteRenderer* mc_spRenTopFon = nullptr;
  eng::Transform* mh_transLineCenter = nullptr;
  eng::SpriteRenderer* mc_spRenLineCenter = nullptr;
  AButton* mc_butPlay = nullptr;
  ASubViewSetting* mc_subViewSettingMain = nullptr;
  ASubViewSetting* mc_subViewSettingLegal = nullptr;
  ASubViewSetting* mc_subViewSettingSuport = nullptr;
  std::array<ButtonTextLine*, 3> ml_buttonSubViewType{};  // main, legal, support
  IASubViewSetting* mi_subViewSettingActive = nullptr;

  ~ViewSettings() override;
  void Init() override;
  using AView::Show;
  void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void Hide() override;
  void SetPause(bool _isPause) override;
  void OnClick(AButton* _button) override;
  void SetLanguage() override;
  void SetPortrait() override { Layout(true); }
  void SetLandscape() override { Layout(false); }

  // From the gate's opening to the end of the closing fade.
  bool isOpen() const { return m_isOpen; }
  // The tabs in link order.
  std::array<ASubViewSetting*, 3> Tabs() const {
    return {mc_subViewSettingMain, mc_subViewSettingLegal, mc_subViewSettingSuport};
  }

 private:
  void OnGate(EButtonResponse::E _answer);
  void Appear();
  void Activate(ASubViewSetting* _tab);
  // Ends a call: before-showing false, the layer let go, finish.
  void Finish();
  void Layout(bool portrait);
  void LayoutBars(bool portrait);
  void LayoutPlay(bool portrait);
  // Links side by side from the left: each after the measured widths of those before it.
  void AutoCorectorForButtons();
  ASubViewSetting* TabOf(EButton::E _role) const;
  // The tabs' reading side (+1 left to right, -1 right to left).
  float Side() const;

  static inline IViewSettings* mi_this = nullptr;
  DL_OnBeforeShowing mDl_onBeforeShowing;
  DL_OnDone mDL_onFinish;
  bool m_isOpen = false;
};
