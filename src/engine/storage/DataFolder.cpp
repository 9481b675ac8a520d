/*
 * Picks a per-user folder by taking the first usable choice; it only builds the path and creates
 * nothing.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>

namespace eng {

std::filesystem::path DataFolder::Resolve(const std::string& flag) {
  return Resolve(flag, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path DataFolder::Resolve(const std::string& flag, const char* xdg, const char* home) {
  return UserFolder(flag, xdg, home, ".local/share", ".toothyzoo");
}

std::filesystem::path DataFolder::UserFolder(const std::string& flag, const char* xdg, const char* home,
                                             const char* homeRelative, const char* fallback) {
  if (!flag.empty()) return flag;
  // A relative XDG variable is invalid and ignored.
  if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "toothyzoo";
  // An unset variable arrives as null and an empty one counts as unset. With home /home/u and
  // .local/share the result is /home/u/.local/share/toothyzoo.
  if (home && home[0]) return std::filesystem::path(home) / homeRelative / "toothyzoo";
  return std::filesystem::path(fallback);
}

}  // namespace eng
