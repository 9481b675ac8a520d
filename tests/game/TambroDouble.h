#pragma once
// The SDK boundary as game tests need it: every call is recorded, every
// answer is chosen by the test, and callbacks can be held back and released
// frames later. The game's static entry points (IsTambro, TambroFirebase::Init)
// are defined here for the test program.

#include <string>
#include <vector>

#include "sdk/TambroEntry.h"

namespace test {

class TambroDouble : public ITambroCenter, public ITambroCenterExtra, public IVivuriDev, public IFader {
 public:
  TambroDouble();
  ~TambroDouble() override;
  static TambroDouble* current();

  // --- what the test chooses
  bool created = true;  // IsTambro answers at once; else held until Create()
  bool music = true, sound = true;
  int language = 10;
  bool holdFader = false;         // StartingFrom50 waits for FinishFader()
  bool holdInterstitial = false;  // InterstitialShow waits for CloseInterstitial()
  bool showInterstitial = false;  // an interstitial really shows (before-showing true/false)
  EButtonResponse::E quitAnswer = EButtonResponse::_NO;
  bool holdSetting = false;   // ShowSetting waits for CloseSetting()
  bool holdGameTop = false;   // GameTopShow waits for GameTopHide()
  bool showRate = false;      // ShowRateApp opens the dialog and waits for CloseRate(); else answers _NONE
  float bannerHeight = 0;     // what BannerGetHeight answers
  bool rewardEarned = false;  // what a reward request answers, at once

  // --- releasing held callbacks
  void Create();
  void FinishFader();
  void CloseInterstitial(EAdUnitStatus::E status = EAdUnitStatus::_CLOSED);
  void CloseSetting();
  void CloseRate(ERateAppResult::E result = ERateAppResult::_CANCEL);
  // A screen opened from the held game top covers the game (true) or is gone (false).
  void GameTopCover(bool covering);

  // --- what the game did
  std::vector<std::string> calls;
  int Count(const std::string& call) const;
  bool quitCalled = false;

  // ITambroCenter
  bool GetMusic() override;
  bool GetSound() override;
  int32_t GetLanguage() override;
  void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void ShowParentControl(DL_OnButtonResponce _onButtonResponce) override;
  eng::Component* _monoBehaviour() override { return nullptr; }
  void GetData(DL_OnGetData _onGetData) override;
  void ChangeOrientation(int32_t _orientation) override;
  void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                 float _value) override;
  void AppQuit() override;
  // ITambroCenterExtra
  std::string _urlYourSite() override { return ""; }
  void ShowRateApp(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) override;
  void RateAppGotoMarket() override;
  void OpenSite() override;
  void MoreGames() override;
  void SharedLink(const std::string& _title, const std::string& _link) override;
  void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                   const std::string& _imageType) override;
  void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) override;
  void AppQuitTry(DL_OnButtonResponce _onButtonResponce) override;
  // IVivuriDev
  std::string _vivuriDevAccountId() const override { return ""; }
  std::string _vivuriDevToken() const override { return ""; }
  bool _isKidsMode() const override { return true; }
  EStoreType::E _eStoreType() const override { return EStoreType::_GOOGLE_PLAY; }
  EContentRating::E _eContentRating() const override { return EContentRating::_CHILDREN; }
  std::string GetPackageName() override;
  void BannerFonColor(eng::Color _color) override;
  void BannerShow() override;
  void BannerHide() override;
  void BannerSetGravity(EGravity::E _eGravity) override;
  float BannerGetHeight() override;
  void InterstitialSetPeriodShow(int32_t _periodShow) override;
  EAdUnitStatus::E IsInterstitialReady() override;
  void InterstitialShow(DL_OnBeforeShowing _onBefore, DL_OnInterstitialClosed _onClosed) override;
  int32_t RewardGetTimeToShowing() override;
  EAdUnitStatus::E RewardIsReady() override;
  void RewardShow(DL_OnRewardFinished _onRewardFinished, std::string _key, std::string _value) override;
  void RewardShowIgnore(DL_OnRewardFinished _onRewardFinished, std::string _key, std::string _value) override;
  void GameTopShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void GameTopHide() override;
  void GameTopSetGravity(EGravity::E _eGravity) override;
  // IFader
  void StartingTo50(OnFader _onFader50) override;
  void StartingFrom50(OnFader _onFader100) override;
  void StartingTo100(OnFader _onFader50, OnFader _onFader100) override;
  void BlackToTransparent(OnFader _onFader100) override;

  DL_OnDone pendingIsTambro;

 private:
  OnFader pendingFader_;
  DL_OnBeforeShowing interBefore_;
  DL_OnInterstitialClosed interClosed_;
  DL_OnBeforeShowing settingBefore_;
  DL_OnDone settingFinish_;
  DL_OnBeforeShowing gameTopBefore_;
  DL_OnDone gameTopFinish_;
  DL_OnBeforeShowing rateBefore_;
  DL_OnRateAppResult rateResult_;
};

}  // namespace test
