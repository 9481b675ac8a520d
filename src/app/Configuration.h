#pragma once
// The SDK's configuration at start-up (see README: configuration and the two clocks).

#include "app/CommandLine.h"

namespace app {

// Reads the configuration (--config, else the shipped file) before anything of
// it can reach the log, keeps it for the SDK, sets whether a headless run is
// paced to real time, and writes the trace's config event.
void UseConfiguration(Options& options);

}  // namespace app
