#pragma once
// Stand-in for the SDK centre (see README.md): built on the first IsTambro,
// kept across scene loads, answering every call at once but the exit
// confirmation, which is the SDK's exit offer, and the settings, which open
// the parental gate (the settings screen behind it is not built yet). The ads facade on its object is
// the real one, with no schedulers: every ad kind answers as not in use.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "sdk/ITambroCenter.h"

class OfflineTambro : public eng::Component, public ITambroCenter, public ITambroCenterExtra {
 public:
  // The stored switches, as the SDK keeps them (0 = on).
  static constexpr const char* kMusicKey = "mk_musicTambroSetting";
  static constexpr const char* kSoundKey = "mk_soundTambroSetting";

  // Builds the centre object and registers it.
  static OfflineTambro* Create();
  ~OfflineTambro() override;

  bool GetMusic() override;
  bool GetSound() override;
  int32_t GetLanguage() override;
  void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void ShowParentControl(DL_OnButtonResponce _onButtonResponce) override;
  void AppQuit() override;
  void ShowRateApp(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) override;
  void RateAppGotoMarket() override;
  void AppQuitTry(DL_OnButtonResponce _onButtonResponce) override;
};
