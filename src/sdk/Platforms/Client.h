#pragma once
// The SDK's end of the plug-in's client object: calls it (each call traced)
// and receives its callbacks, which it hands to the main-thread queue before
// they reach the bridge. The plug-in holds this object for as long as it may
// call back, so it lives until the last callback has come.

#include <memory>

#include "plugin_contract/ClientSDK.h"
#include "plugin_contract/IOnClient.h"
#include "sdk/Platforms/IClientAds.h"
#include "sdk/Platforms/IOnTSDK.h"
#include "sdk/Platforms/PluginTrace.h"

class Client final : public IClientAds, public contract::IOnClient, public std::enable_shared_from_this<Client> {
 public:
  // Builds the plug-in's client object through the installed plug-in runtime; without one the calls
  // go nowhere (one error line) and no answer comes.
  static std::shared_ptr<Client> Create(IOnTSDK* _onTSDK, bool _isTesting, int32_t _contentRating);
  ~Client() override;

  // The bridge is going away: callbacks still queued no longer reach it, and the plug-in's object is
  // released (it holds this object as its receiver).
  void Forget();

  void ChangeOrientation(int32_t _screenOrientation) override;
  void GetClientID() override;
  void GetInstallRefferer(int32_t _storeType) override;
  void SetContentRating(int32_t _contentRating) override;
  void AddNetworkInit(int32_t _adNetworkType, const std::string& _appId) override;
  float BannerGetHeight() override;
  float BannerGetHeightExtra(EGravity::E _gravity) override;
  void SharedLink(const std::string& _title, const std::string& _link) override;
  void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                   const std::string& _imageType) override;
  void CheckPermissionCamera() override;
  void AppQuit() override;

  // The plug-in's pixels as a fraction of the screen's height; 0 while the screen has no height
  // (a minimised window).
  static float DensityToPixlel(float _pixels);

  // contract::IOnClient, from the plug-in's threads.
  void OnGetClientID(int32_t _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                     const std::string& _bundle_code) override;
  void OnGetInstallRefferer(const std::string& _installRefferer) override;
  void OnAddNetworkInit(int32_t _adNetworkType, bool _isPermissionReceived, const std::string& _messageError) override;
  void OnChangeOrientation(int32_t _screenOrientation) override;
  void OnCheckPermissionCamera(int32_t _buttonResponse) override;
  void OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) override;

 private:
  Client() = default;
  // Runs `report` on the main thread, if the bridge is still there then.
  void ToBridge(const std::string& callback, PluginTrace::Fields fields, std::function<void(IOnTSDK&)> report);

  IOnTSDK* mi_onTSDK = nullptr;  // main thread only
  std::unique_ptr<contract::ClientSDK> mc_sdkAds;
};
