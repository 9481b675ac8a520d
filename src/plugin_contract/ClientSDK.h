#pragma once
// The plug-in's client object. The answers to GetClientID, GetInstallRefferer,
// AddNetworkInit (one per network type) and CheckPermissionCamera come later
// through IOnClient; the banner heights are answered at once, in pixels.

#include <cstdint>
#include <string>

namespace contract {

class ClientSDK {
 public:
  virtual ~ClientSDK() = default;
  virtual void GetClientID() = 0;
  virtual void GetInstallRefferer(int32_t _storeType) = 0;
  virtual void ChangeOrientation(int32_t _screenOrientation) = 0;
  virtual void SetContentRating(int32_t _contentRating) = 0;
  virtual void AppQuit() = 0;
  virtual void AddNetworkInit(int32_t _adNetworkType, const std::string& _appId) = 0;
  virtual float BannerGetHeight() = 0;
  virtual float BannerGetHeightExtra(int32_t _gravity) = 0;
  virtual void SharedLink(const std::string& _title, const std::string& _link) = 0;
  virtual void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                           const std::string& _imageType) = 0;
  virtual void CheckPermissionCamera() = 0;
};

}  // namespace contract
