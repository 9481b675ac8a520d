#pragma once
// The command line of toothyzoo (see README: automation flags).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"

namespace app {

struct Screenshot {
  int64_t frame = 0;
  std::string file;
};

struct Options {
  eng::AppConfig app;
  std::optional<uint64_t> seed;
  std::string eventsFile;
  std::string scriptFile;
  std::string dataDir;
  std::string cacheDir;
  std::string configFile;
  std::optional<bool> realtime;  // --realtime / --no-realtime; unset: decided by the configuration
  std::string galleryFile;
  std::string placesFile;
  int autoplay = 0;               // treatments the autoplay player plays; 0 = off
  bool autoplayAwaitAds = false;  // the player lets a loading interstitial finish before each action
  std::vector<Screenshot> screenshots;
  bool adInspector = false;     // open the ad inspector at start (a test configuration only)
  std::string adInspectorDump;  // the ad inspector's JSON, written at exit (a test configuration only)
  bool demo = false;            // the drawing demo scene instead of the game
  bool verbose = false;
  bool help = false;
};

// Whether a headless run paces its frames to real time: as asked, else when a
// backend is configured, so that its answers come at the game time they would
// on a device. A window runs in real time anyway.
bool PacesToRealTime(const Options& options, bool hasBackend);

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace app
