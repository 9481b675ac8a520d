#pragma once
// The SDK's side of the plug-in: owns its client, turns the plug-in's answers
// into SDK actions on the main thread, starts the first backend request once
// the client id is known, initialises the ad networks and quits.
//
// Every call that waits for an answer has a watchdog on the SDK's game clock:
// a client id that never comes takes the path of an empty id, a network that
// never answers counts as refused with the message "timeout", and a camera
// check that is never answered answers _NO. An answer after its watchdog, or a
// second answer, is dropped with a log line.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/Bridge/ITSDK.h"
#include "sdk/Bridge/Watchdog.h"
#include "sdk/Platforms/Client.h"
#include "sdk/Platforms/IOnTSDK.h"

class TSDK final : public ITSDK, public IOnTSDK {
 public:
  static constexpr float kClientIdWait = 10;  // seconds of game time
  static constexpr float kNetworkInitWait = 10;
  static constexpr float kCameraWait = 60;  // a person answers the system's dialog

  // Where the answers go that parts of their own take: the rules store, the views root, the ads facade.
  // The centre's start-up sets them; an unset one is logged when it would be used.
  struct Targets {
    std::function<void(const std::string& _json, EAdUnitType::E _eAdUnitType)> onInit;  // the init answer
    std::function<void(EAdNetworkType::E _eAdNetworkType, bool _isPermissionReceived)> onAddNetworkInit;
    std::function<void(int32_t _screenOrientation)> onChangeOrientation;
    std::function<void(int32_t _contentRating)> setContentRating;  // the facade's copy
  };

  // Once: builds the plug-in's client with the facade's test mode and content rating.
  static void Create(Targets targets);
  static inline ITSDK* mi_this = nullptr;
  static inline TSDK* mc_this = nullptr;
  static ITSDK* _this() { return mi_this; }

  void GetClientID();
  void GetInstallRefferer();
  void Starting();
  // The init request's list of the ad kinds in use ("0,1,2,3"; "" with none).
  static std::string AdKindList();

  // ITSDK
  void ChangeOrientation(int32_t _screenOrientation) override;
  void SetContentRating(int32_t _contentRating) override;
  void AddNetworkInit(EAdNetworkType::E _eAdNetworkType) override;
  float BannerGetHeight() override;
  float BannerGetHeightExtra(EGravity::E _gravity) override;
  void SharedLink(const std::string& _title, const std::string& _link) override;
  void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                   const std::string& _imageType) override;
  void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) override;
  void AppQuit() override;

  // IOnTSDK, on the main thread
  void OnAddNetworkInit(int32_t _adNetworkType, bool _isPermissionReceived, const std::string& _messageError) override;
  void OnChangeOrientation(int32_t _screenOrientation) override;
  void OnGetClientID(int32_t _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                     const std::string& _bundle_code) override;
  void OnGetInstallRefferer(const std::string& _installRefferer) override;
  void OnCheckPermissionCamera(int32_t _buttonResponse) override;
  void OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) override;

 private:
  explicit TSDK(Targets targets);
  ~TSDK() override;
  // The client id's one answer, from the plug-in or its watchdog.
  void ClientIdKnown(int32_t clientType, const std::string& clientId, const std::string& os, const std::string& bundle);
  // The answer of a network, from the plug-in or given at once.
  void NetworkInitAnswer(int32_t network, bool permission, const std::string& message);
  void AskNetwork(EAdNetworkType::E network, const std::string& appId);
  void AnswerCamera(int32_t buttonResponse);

  Targets m_targets;
  std::shared_ptr<Client> mc_client;
  IClientAds* mi_clientAds = nullptr;
  DL_OnButtonResponce mDL_onButtonResponce_CheckPermissionCamera;
  std::shared_ptr<Watchdog::Pending> m_clientIdWait;
  std::shared_ptr<Watchdog::Pending> m_cameraWait;
  std::shared_ptr<Watchdog::Pending> m_refererAsked;  // settled by the first referrer answer (no timeout)
  std::map<int32_t, std::shared_ptr<Watchdog::Pending>> md_networkWait;
};
