#pragma once
// The platform's bridge to its plug-in: builds the client object and ad unit
// objects by class name, as the Android runtime does ("ExampleBanner_ADMOB").
// The application installs the runtime of its platform before the SDK starts.
//
// The plug-in keeps the receivers it is given for as long as it may still call
// them, so a callback that comes after the caller let go of an object is safe.

#include <cstdint>
#include <memory>
#include <string>

#include "plugin_contract/AdUnitSDK.h"
#include "plugin_contract/ClientSDK.h"
#include "plugin_contract/IOnClient.h"
#include "plugin_contract/IOnClientAdUnit.h"

namespace contract {

class IPluginRuntime {
 public:
  virtual ~IPluginRuntime() = default;
  virtual std::unique_ptr<ClientSDK> NewClientSDK(std::shared_ptr<IOnClient> _onClient, bool _isTesting,
                                                  int32_t _contentRating) = 0;
  // `_gravity` is used by banners only. Null for a class the plug-in does not have.
  virtual std::unique_ptr<AdUnitSDK> NewAdUnit(const std::string& _className,
                                               std::shared_ptr<IOnClientAdUnit> _onClientAdUnit, int32_t _gravity) = 0;
};

class PluginRuntime {
 public:
  // Not owned; null uninstalls.
  static void Install(IPluginRuntime* runtime) { s_runtime = runtime; }
  static IPluginRuntime* Get() { return s_runtime; }

 private:
  static inline IPluginRuntime* s_runtime = nullptr;
};

}  // namespace contract
