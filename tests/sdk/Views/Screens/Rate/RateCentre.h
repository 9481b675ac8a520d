#pragma once
// The SDK centre as the rate dialog uses it: the active language the test
// chooses, the parental gate over the full-screen layer as the centre opens
// it, and the store's rating page through the URL opener. (The whole path
// through the real centre is ViewRateAppCentreTest's.)

#include "engine/platform/UrlOpener.h"
#include "sdk/TambroCenter.h"
#include "sdk/Views/Screens/Rate/ViewRateApp.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {

class RateCentre : public ITambroCenter, public ITambroCenterExtra {
 public:
  static constexpr const char* kStore = "market://details?id=com.toothyzoo.test";

  RateCentre() {
    TambroCenter::mi_this = this;
    TambroCenter::mi_thisExtra = this;
  }
  ~RateCentre() override {
    if (TambroCenter::mi_this == this) TambroCenter::mi_this = nullptr;
    if (TambroCenter::mi_thisExtra == this) TambroCenter::mi_thisExtra = nullptr;
  }

  int32_t language = 10;
  int gates = 0;

  eng::Component* _monoBehaviour() override { return nullptr; }
  void GetData(DL_OnGetData) override {}
  void ChangeOrientation(int32_t) override {}
  void AddEvents(const std::string&, const std::string&, const std::string&, float) override {}
  std::string _urlYourSite() override { return ""; }
  void OpenSite() override {}
  void MoreGames() override {}
  void SharedLink(const std::string&, const std::string&) override {}
  void SharedImage(const std::string&, const std::string&, const std::string&) override {}
  void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) override {
    _onButtonResponce(EButtonResponse::_NO);
  }
  bool GetMusic() override { return true; }
  bool GetSound() override { return true; }
  int32_t GetLanguage() override { return language; }
  void ShowSetting(DL_OnBeforeShowing, DL_OnDone _onFinish) override { _onFinish(); }
  void ShowParentControl(DL_OnButtonResponce _onButtonResponce) override {
    ++gates;
    ViewsFullScreens::_this()->Activated(false);
    ViewParentControl::_this()->Show([_onButtonResponce](EButtonResponse::E answer) {
      if (_onButtonResponce) _onButtonResponce(answer);
      ViewsFullScreens::_this()->Deactivated();
    });
  }
  void AppQuit() override {}
  void AppQuitTry(DL_OnButtonResponce _onButtonResponce) override { _onButtonResponce(EButtonResponse::_LAITER); }
  void ShowRateApp(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) override {
    ViewRateApp::_this()->Show(std::move(_onBeforeShowing), std::move(_onRateAppResult));
  }
  void RateAppGotoMarket() override { eng::UrlOpener::Open(kStore); }
};

}  // namespace test
