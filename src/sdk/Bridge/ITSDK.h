#pragma once
// The bridge to the plug-in as the SDK uses it. Banner heights are fractions
// of the screen's height.

#include <cstdint>
#include <string>

#include "sdk/Ads/IAdsBridge.h"
#include "sdk/TambroDelegates.h"

// Ad mediation sees only its part of it (IAdsBridge: network initialisation, banner heights).
class ITSDK : public IAdsBridge {
 public:
  virtual ~ITSDK() = default;
  virtual void ChangeOrientation(int32_t _screenOrientation) = 0;
  virtual void SetContentRating(int32_t _contentRating) = 0;
  virtual void SharedLink(const std::string& _title, const std::string& _link) = 0;
  virtual void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                           const std::string& _imageType) = 0;
  virtual void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) = 0;
  virtual void AppQuit() = 0;
};
