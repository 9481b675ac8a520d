#pragma once
// Stand-in for the SDK centre (see README.md): built on the first IsTambro,
// kept across scene loads, answering every call at once. The ads facade on its
// object is the real one, with no schedulers: every ad kind answers as not in use.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "sdk/ITambroCenter.h"

class OfflineTambro : public eng::Component, public ITambroCenter, public ITambroCenterExtra {
 public:
  // The stored switches, as the SDK keeps them (0 = on).
  static constexpr const char* kMusicKey = "mk_musicTambroSetting";
  static constexpr const char* kSoundKey = "mk_soundTambroSetting";
  static constexpr eng::Vec3 kViewsRig{20, 20, -20};

  // Builds the centre object with its views camera and fader, and registers it.
  static OfflineTambro* Create();
  ~OfflineTambro() override;

  bool GetMusic() override;
  bool GetSound() override;
  int32_t GetLanguage() override;
  void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void AppQuit() override;
  void AppQuitTry(DL_OnButtonResponce _onButtonResponce) override;
};
