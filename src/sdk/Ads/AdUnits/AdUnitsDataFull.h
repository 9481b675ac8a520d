#pragma once
// A network's app id and its nine ad unit ids.

#include "sdk/Ads/AdUnits/AdUnitsDataShort.h"

class AdUnitsDataFull : public AdUnitsDataShort {
 public:
  std::string m_AppId;
  std::string GetAppId() const override { return m_AppId; }
};
