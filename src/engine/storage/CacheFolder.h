#pragma once
// Where files that can be made again are kept (rasters of the art): the folder
// given with --cache-dir, else the user's XDG cache folder ($XDG_CACHE_HOME,
// or ~/.cache) / toothyzoo.

#include <filesystem>
#include <string>

namespace eng {

class CacheFolder {
 public:
  static std::filesystem::path Resolve(const std::string& flag);
  // The same rule over given variables (tests).
  static std::filesystem::path Resolve(const std::string& flag, const char* xdgCacheHome, const char* home);
};

}  // namespace eng
