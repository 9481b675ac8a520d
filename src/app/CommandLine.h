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
  std::string galleryFile;
  std::string placesFile;
  int autoplay = 0;  // treatments the autoplay player plays; 0 = off
  std::vector<Screenshot> screenshots;
  bool demo = false;  // the drawing demo scene instead of the game
  bool verbose = false;
  bool help = false;
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace app
