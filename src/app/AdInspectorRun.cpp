/*
 * Switches the ad inspector on at the start of a run and writes its dump at the end, with the
 * configuration's qa.adInspector deciding whether either happens.
 */
#include "app/AdInspectorRun.h"

#include "app/Configuration.h"
#include "engine/core/Log.h"
#include "sdk/Ads/Inspector/AdInspector.h"
#include "sdk/TambroConfig.h"

namespace app {

void StartAdInspector(const Options& options) {
  const bool asked = options.adInspector || !options.adInspectorDump.empty();
  if (!TambroConfig::_this().qa.adInspector) {
    if (asked)
      eng::Log::Error("ad inspector refused: the configuration " + ConfigurationFile(options).string() +
                      " is not a test configuration (it has no \"qa\": {\"adInspector\": true}); "
                      "--ad-inspector and --ad-inspector-dump are ignored");
    return;
  }
  AdInspector::Enable();
  if (options.adInspector) AdInspector::OpenAtStart();
}

bool FinishAdInspector(const Options& options) {
  // A dump not asked for, or an inspector not enabled, counts as success, so false means only a
  // failed write.
  if (options.adInspectorDump.empty() || !AdInspector::_isEnabled()) return true;
  return AdInspector::WriteDump(options.adInspectorDump);
}

}  // namespace app
