/*
 * Apart from the two banner heights, the calls return nothing, so a result such as the client id
 * or the camera answer has to come back through a callback interface like IOnTSDK.
 */
#pragma once
// The SDK's calls into the plug-in's client object. The banner heights are
// fractions of the screen's height.

#include <cstdint>
#include <string>

#include "sdk/Ads/Enums/EGravity.h"

class IClientAds {
 public:
  // Virtual, so that an implementation can be deleted through this interface.
  virtual ~IClientAds() = default;
  virtual void ChangeOrientation(int32_t _screenOrientation) = 0;
  virtual void GetClientID() = 0;
  virtual void GetInstallRefferer(int32_t _storeType) = 0;
  virtual void SetContentRating(int32_t _contentRating) = 0;
  virtual void AddNetworkInit(int32_t _adNetworkType, const std::string& _appId) = 0;
  virtual float BannerGetHeight() = 0;
  virtual float BannerGetHeightExtra(EGravity::E _gravity) = 0;
  virtual void SharedLink(const std::string& _title, const std::string& _link) = 0;
  virtual void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                           const std::string& _imageType) = 0;
  virtual void CheckPermissionCamera() = 0;
  virtual void AppQuit() = 0;
};
