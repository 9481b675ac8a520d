#pragma once
// The SDK's configuration at start-up (see README: configuration and the two clocks).

#include <filesystem>

#include "app/CommandLine.h"

namespace app {

// Reads the configuration (--config, else the shipped file) before anything of
// it can reach the log, keeps it for the SDK, sets whether a headless run is
// paced to real time, and writes the trace's config event.
void UseConfiguration(Options& options);
// The file used: --config, else the shipped one.
std::filesystem::path ConfigurationFile(const Options& options);

// The desktop's notification and analytics layers over the data folder, as the configuration sets them.
void OpenPlatformServices(const std::filesystem::path& dataFolder);
void ClosePlatformServices();

}  // namespace app
