#pragma once
// The device and installation data that the backend client sends with its
// requests. The device's name, model, language and screen are read from the
// platform at each access.

#include <cstdint>
#include <string>

class IDevInfo {
 public:
  virtual ~IDevInfo() = default;
  virtual std::string _PACKAGE_NAME() const = 0;
  virtual std::string _STORE_TYPE() const = 0;  // the store type's number as decimal text
  virtual std::string _GENDER() const = 0;
  virtual int32_t _YOB() const = 0;  // year of birth
  virtual int32_t _CLIENT_TYPE() const = 0;
  virtual std::string _CLIENT_ID() const = 0;
  virtual std::string _OPERATING_SYSTEM_VERSION() const = 0;
  virtual std::string _MAKE() const = 0;
  virtual std::string _MODEL() const = 0;
  virtual std::string _BUNDLE_CODE() const = 0;
  virtual std::string _DEVICE_LANGUAGE() const = 0;  // two letters, "EN" when not known
  virtual int32_t _SCREEN_ORIENTATION() const = 0;
  virtual int32_t _SCREEN_HEIGHT() const = 0;
  virtual int32_t _SCREEN_WIDTH() const = 0;
};

// Completes the device information when the plug-in reports the client id.
class IDevInfoW {
 public:
  virtual ~IDevInfoW() = default;
  virtual void OnCreate(int32_t _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                        const std::string& _bundle_code) = 0;
};
