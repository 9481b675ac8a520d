/*
 * Installs the loaded configuration, or a default-constructed one if loading gave nothing, and
 * only then asks it for a backend, because that answer helps decide the pacing put into the
 * options and the trace.
 */
#include "app/Configuration.h"

#include <filesystem>
#include <optional>

#include "engine/automation/EventTrace.h"
#include "sdk/TambroConfig.h"

namespace app {

void UseConfiguration(Options& options) {
  std::filesystem::path file =
      options.configFile.empty() ? TambroConfig::DefaultFile() : std::filesystem::path(options.configFile);
  std::optional<TambroConfig> config = TambroConfig::Load(file);
  TambroConfig::Use(config.value_or(TambroConfig{}));
  bool backend = TambroConfig::_this().hasBackend();
  options.app.realtime = PacesToRealTime(options, backend);
  eng::EventTrace::Fields fields = {{"file", file.string()}, {"read", config.has_value()}, {"backend", backend}};
  // A window has no pacing choice to report.
  if (options.app.headless) fields["realtime"] = options.app.realtime;
  eng::EventTrace::Emit("config", fields);
}

}  // namespace app
