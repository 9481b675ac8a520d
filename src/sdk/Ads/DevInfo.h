#pragma once
// The device and installation data: fixed at creation, completed by the
// plug-in's client id, and read live from the platform where the device can
// change (language, screen).

#include <string>

#include "sdk/Ads/DevInfoBase.h"
#include "sdk/Ads/IDevInfo.h"
#include "sdk/TambroDelegates.h"

class DevInfo : public DevInfoBase, public IDevInfo, public IDevInfoW {
 public:
  // Creates the device information once.
  static void Create(const std::string& _packageName, EStoreType::E _eStoreType);
  static IDevInfo* _this() { return mi_this; }
  static IDevInfoW* _thisW() { return mc_this; }

  // The two-letter code of a system-language number (0..41); "EN" for every other number.
  static std::string LanguageCode(int number);

  void OnCreate(int32_t _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                const std::string& _bundle_code) override;

  std::string _PACKAGE_NAME() const override { return m_packageName; }
  std::string _STORE_TYPE() const override { return m_storeType; }
  std::string _GENDER() const override { return m_gender; }
  int32_t _YOB() const override { return m_yob; }
  int32_t _CLIENT_TYPE() const override { return m_clientType; }
  std::string _CLIENT_ID() const override { return m_clientId; }
  std::string _OPERATING_SYSTEM_VERSION() const override { return m_operating_system_version; }
  std::string _MAKE() const override;
  std::string _MODEL() const override;
  std::string _BUNDLE_CODE() const override { return m_bundle_code; }
  std::string _DEVICE_LANGUAGE() const override;
  int32_t _SCREEN_ORIENTATION() const override;
  int32_t _SCREEN_HEIGHT() const override;
  int32_t _SCREEN_WIDTH() const override;

 private:
  DevInfo(const std::string& packageName, EStoreType::E storeType);

  static inline IDevInfo* mi_this = nullptr;
  static inline DevInfo* mc_this = nullptr;
};
