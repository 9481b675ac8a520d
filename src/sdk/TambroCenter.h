#pragma once
// The SDK centre: the one persistent object of the SDK, built from the
// template "Tambro/tambroCenter". It starts every SDK service in a fixed order,
// and its creation callback comes once, with _INSTA, when the first rules have
// been delivered. The game's non-advertising calls land here.
//
// A backend that is slow, or that never answers, does not hold the child on
// the preloader: after kStartDeadline seconds of game time without an init
// answer the stored defaults are installed as for an unreachable backend, and
// the backend's answer is applied when it comes. Ad networks that have not
// answered kNetworkGrace seconds later do not hold it either: the start
// finishes, and the rules follow when the networks answer.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/ITambroCenter.h"
#include "sdk/TambroDelegates.h"

class TambroCenter : public eng::Component, public ITambroCenter, public ITambroCenterExtra {
 public:
  static constexpr const char* M_SDK_VERSION_FULL = "6.1.5.2";
  // Sent with the backend requests.
  static constexpr const char* _SDK_VERSION_FULL = M_SDK_VERSION_FULL;
  static constexpr const char* kTemplate = "Tambro/tambroCenter";
  static constexpr const char* mk_music = "mk_musicTambroSetting";
  static constexpr const char* mk_sound = "mk_soundTambroSetting";
  static constexpr float kStartDeadline = 3;  // seconds of game time, from the client id's request
  static constexpr float kNetworkGrace = 1;   // then the ad networks' time to answer before the game goes on
  static constexpr int kQuitGraceMs = 1000;   // the last session report's time to leave at the end

  static inline ITambroCenter* mi_this = nullptr;
  static inline ITambroCenterExtra* mi_thisExtra = nullptr;  // the same object, as its second interface
  static inline TambroCenter* mc_this = nullptr;
  static ITambroCenter* _this() { return mi_this; }
  static ITambroCenterExtra* _thisExtra() { return mi_thisExtra; }
  // The concrete centre, for the SDK's own callers.
  static TambroCenter* _center() { return mc_this; }

  // _ALREADY_INSTALLED at once when the centre exists; _ERROR at once when its template is missing;
  // otherwise _INSTA once the start-up has delivered the first rules.
  static void Create(DL_OnResult _onResult);

  ~TambroCenter() override;
  void Init(DL_OnResult _onResult);
  // The rules store's first delivery: finishes the start-up, then lets the rules in through `_onDone`.
  void OnOrvexInitFirst(DL_OnDone _onDone);
  void SetMusic(bool _status);
  void SetSound(bool _status);
  void OnApplicationPause(bool paused) override;

  // `_onDone` at once when started, else right after the creation callback.
  void WhenStarted(DL_OnDone _onDone);
  bool _isEventsActive() const { return m_isEventsActive; }
  bool _isStarted() const { return m_isStarted; }

  // ITambroCenter
  eng::Component* _monoBehaviour() override { return m_monoBehaviour; }
  bool GetMusic() override;
  bool GetSound() override;
  int32_t GetLanguage() override;
  void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void ShowParentControl(DL_OnButtonResponce _onButtonResponce) override;
  void GetData(DL_OnGetData _onGetData) override;
  void ChangeOrientation(int32_t _orientation) override;
  void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                 float _value) override;
  void AppQuit() override;

  // ITambroCenterExtra
  std::string _urlYourSite() override { return m_urlYourSite; }
  void ShowRateApp(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) override;
  void RateAppGotoMarket() override;
  void OpenSite() override;
  void MoreGames() override;
  void SharedLink(const std::string& _title, const std::string& _link) override;
  void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                   const std::string& _imageType) override;
  void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) override;
  void AppQuitTry(DL_OnButtonResponce _onButtonResponce) override;

 private:
  // The editor values, from the configuration.
  void TakeSettings();
  void StartServices();
  void StartBridge();
  // The init answer, from the bridge: to the rules store, unless the deadline's defaults already stand
  // and the backend has nothing better to say.
  void OnInitAnswer(const std::string& _json, int32_t _eAdUnitType);
  eng::Routine IEStartDeadline();
  void StartViews(DL_OnDone _onDone);
  void FinishStart(const DL_OnDone& _onDone);
  void StartEvents();
  static void OpenLink(const char* what, const std::string& url);
  // The active seconds, when the application is paused or ends, unless already reported.
  void SendSessionTime();
  void OnQuit();

  bool m_isEventsActive = false;
  std::string m_eventsUID;
  std::string m_developerName;
  std::string m_urlYourSite;
  bool m_isNotification = false;
  bool m_isAddNotificationDefault = false;
  DL_OnResult mDL_onResult;
  eng::Component* m_monoBehaviour = nullptr;
  bool m_isStarting = false;  // the views root is on its way
  bool m_isStarted = false;
  bool m_isDeadlineDefaults = false;  // the deadline installed the stored defaults
  bool m_isInitAnswered = false;      // an init answer (even an empty one) has come
  int32_t m_reportedSeconds = -1;
  int m_quitHandler = 0;
  std::vector<DL_OnDone> ml_onStarted;
};
