#pragma once
// Where saved settings live: the folder given with --data-dir, else the user's
// XDG data folder ($XDG_DATA_HOME, or ~/.local/share) / toothyzoo.

#include <filesystem>
#include <string>

namespace eng {

class DataFolder {
 public:
  static std::filesystem::path Resolve(const std::string& flag);
  // The same rule over given variables (tests).
  static std::filesystem::path Resolve(const std::string& flag, const char* xdgDataHome, const char* home);

  // The rule of every per-user folder: `flag`, else `xdg`/toothyzoo, else
  // `home`/`homeRelative`/toothyzoo, else `fallback` in the working folder.
  static std::filesystem::path UserFolder(const std::string& flag, const char* xdg, const char* home,
                                          const char* homeRelative, const char* fallback);
};

}  // namespace eng
