/*
 * A pure interface without state: it carries results as plain integers, flags and strings, and an
 * implementer has to override every callback before it can be created.
 */
#pragma once
// What the plug-in's client reports to the bridge, on the main thread.

#include <cstdint>
#include <string>

class IOnTSDK {
 public:
  // Virtual, so deleting an implementer through this interface runs its own destructor.
  virtual ~IOnTSDK() = default;
  virtual void OnAddNetworkInit(int32_t _adNetworkType, bool _isPermissionReceived,
                                const std::string& _messageError) = 0;
  virtual void OnChangeOrientation(int32_t _screenOrientation) = 0;
  virtual void OnGetClientID(int32_t _clientType, const std::string& _clientId,
                             const std::string& _operating_system_version, const std::string& _bundle_code) = 0;
  virtual void OnGetInstallRefferer(const std::string& _installRefferer) = 0;
  virtual void OnCheckPermissionCamera(int32_t _buttonResponse) = 0;
  virtual void OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) = 0;
};
