#include "engine/core/ResourceFolder.h"

#include <SDL.h>

#include <system_error>

#ifndef TZ_RESOURCES_FROM_BINARY
#define TZ_RESOURCES_FROM_BINARY "../share/toothyzoo"
#endif

namespace eng {

namespace {
std::filesystem::path Built() {
#ifdef TZ_RESOURCE_DIR
  return TZ_RESOURCE_DIR;
#else
  return "resources";
#endif
}
}  // namespace

std::filesystem::path ResourceFolder::Resolve() {
  // SDL answers from /proc/self/exe, so a binary started through a link or
  // from another working folder still finds its own tree.
  char* base = SDL_GetBasePath();
  if (!base) return Built();
  std::filesystem::path folder(base);
  SDL_free(base);
  return Resolve(folder, Built());
}

std::filesystem::path ResourceFolder::Resolve(const std::filesystem::path& binaryFolder,
                                              const std::filesystem::path& built) {
  std::filesystem::path installed = (binaryFolder / TZ_RESOURCES_FROM_BINARY).lexically_normal();
  std::error_code ec;
  return std::filesystem::is_directory(installed, ec) ? installed : built;
}

}  // namespace eng
