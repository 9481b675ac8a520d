/*
 * Applies DataFolder's per-user folder rule to the cache, with its own variable, home subfolder
 * and fallback name.
 */
#include "engine/storage/CacheFolder.h"

#include <cstdlib>

#include "engine/storage/DataFolder.h"

namespace eng {

std::filesystem::path CacheFolder::Resolve(const std::string& flag) {
  return Resolve(flag, std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
}

std::filesystem::path CacheFolder::Resolve(const std::string& flag, const char* xdg, const char* home) {
  return DataFolder::UserFolder(flag, xdg, home, ".cache", ".toothyzoo-cache");
}

}  // namespace eng
