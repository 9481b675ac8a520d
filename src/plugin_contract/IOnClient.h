#pragma once
// What the plug-in's client object reports. Calls may come on any thread of
// the plug-in, late, twice or not at all; the receiver hands them on.

#include <cstdint>
#include <string>

namespace contract {

class IOnClient {
 public:
  virtual ~IOnClient() = default;
  virtual void OnGetClientID(int32_t _clientType, const std::string& _clientId,
                             const std::string& _operating_system_version, const std::string& _bundle_code) = 0;
  virtual void OnGetInstallRefferer(const std::string& _installRefferer) = 0;
  // An empty message means no warning.
  virtual void OnAddNetworkInit(int32_t _adNetworkType, bool _isPermissionReceived,
                                const std::string& _messageError) = 0;
  virtual void OnChangeOrientation(int32_t _screenOrientation) = 0;
  virtual void OnCheckPermissionCamera(int32_t _buttonResponse) = 0;
  virtual void OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) = 0;
};

}  // namespace contract
