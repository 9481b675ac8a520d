#pragma once
// The desktop's client object: answers on the plug-in's client thread after
// the delay its script gives, and does for sharing, quitting, orientation and
// the camera what a desktop can, with a trace line for each.

#include <memory>

#include "plugin/PluginCore.h"
#include "plugin_contract/ClientSDK.h"
#include "plugin_contract/IOnClient.h"

namespace desktop {

class DesktopClientSDK final : public contract::ClientSDK {
 public:
  static constexpr int32_t kClientTypeInstallation = 1;  // an id made for this installation
  static constexpr float kBannerHeightOf720 = 90;        // pixels of a banner on a 720-pixel screen

  DesktopClientSDK(std::shared_ptr<PluginCore> core, std::shared_ptr<contract::IOnClient> onClient, bool isTesting,
                   int32_t contentRating);
  ~DesktopClientSDK() override;

  void GetClientID() override;
  void GetInstallRefferer(int32_t _storeType) override;
  void ChangeOrientation(int32_t _screenOrientation) override;
  void SetContentRating(int32_t _contentRating) override;
  void AppQuit() override;
  void AddNetworkInit(int32_t _adNetworkType, const std::string& _appId) override;
  float BannerGetHeight() override;
  float BannerGetHeightExtra(int32_t _gravity) override;
  void SharedLink(const std::string& _title, const std::string& _link) override;
  void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                   const std::string& _imageType) override;
  void CheckPermissionCamera() override;

  // The operating system's name and release ("Linux 6.1.0").
  static std::string OsVersion();
  static std::string NetworkName(int32_t network);  // "_ADMOB"; "" for a number no outside network has

 private:
  void ReportOrientation(int32_t code);

  std::shared_ptr<PluginCore> core_;
  std::shared_ptr<contract::IOnClient> onClient_;
  int orientationListener_ = 0;
  bool quitting_ = false;
};

}  // namespace desktop
