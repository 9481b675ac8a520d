#include "app/Configuration.h"

#include <filesystem>
#include <optional>

#include "engine/automation/EventTrace.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/LocalNotifications.h"
#include "sdk/TambroConfig.h"

namespace app {

std::filesystem::path ConfigurationFile(const Options& options) {
  return options.configFile.empty() ? TambroConfig::DefaultFile() : std::filesystem::path(options.configFile);
}

void UseConfiguration(Options& options) {
  std::filesystem::path file = ConfigurationFile(options);
  std::optional<TambroConfig> config = TambroConfig::Load(file);
  TambroConfig::Use(config.value_or(TambroConfig{}));
  bool backend = TambroConfig::_this().hasBackend();
  options.app.realtime = PacesToRealTime(options, backend);
  eng::EventTrace::Fields fields = {{"file", file.string()}, {"read", config.has_value()}, {"backend", backend}};
  if (options.app.headless) fields["realtime"] = options.app.realtime;
  eng::EventTrace::Emit("config", fields);
}

void OpenPlatformServices(const std::filesystem::path& dataFolder) {
  const PlatformSettings& platform = TambroConfig::_this().platform;
  eng::LocalNotifications::Open(dataFolder, eng::NotificationPermission(platform.notificationPermission));
  eng::Analytics::Open(dataFolder, platform.analyticsAvailable);
}

void ClosePlatformServices() {
  eng::LocalNotifications::Close();
  eng::Analytics::Close();
}

}  // namespace app
