/*
 * Turns extensionless resource paths into files under one root folder shared by all calls. Find
 * and ListFolder first pass the path through IsSafePath, then probe the disk with error codes
 * instead of exceptions; LoadText builds on Find. Failures are logged and come back as an empty
 * result.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/ResourceFolder.h"

namespace eng {
namespace {
std::filesystem::path& RootRef() {
  // Resolved on the first call and then kept; SetRoot replaces the stored value.
  static std::filesystem::path root = ResourceFolder::Resolve();
  return root;
}

void ReportMissingOnce(const std::string& what) {
  static std::set<std::string> reported;
  // insert().second is true only for a new entry, so a path looked up every frame logs a single
  // line.
  if (reported.insert(what).second) Log::Error("missing resource: " + what);
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) { RootRef() = std::move(root); }
const std::filesystem::path& Resources::Root() { return RootRef(); }

bool Resources::IsSafePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  std::filesystem::path p(path);
  // Compares whole components, so "a..b" passes while "a/../b" is refused even though it would
  // stay inside the tree.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<std::filesystem::path> Resources::Find(const std::string& path,
                                                     const std::vector<std::string>& extensions) {
  if (!IsSafePath(path)) {
    Log::Error("refused resource path " + path);
    return std::nullopt;
  }
  for (const std::string& ext : extensions) {
    // The extension is appended, not substituted, so a dotted name such as "v1.2" becomes
    // "v1.2.png".
    std::filesystem::path f = RootRef() / (path + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(f, ec)) return f;
  }
  ReportMissingOnce(path);
  return std::nullopt;
}

std::vector<std::string> Resources::ListFolder(const std::string& path, const std::vector<std::string>& extensions) {
  std::vector<std::string> found;
  if (!IsSafePath(path)) {
    Log::Error("refused resource folder " + path);
    return found;
  }
  std::error_code ec;
  std::filesystem::directory_iterator it(RootRef() / path, ec);
  if (ec) {
    // The trailing slash keeps a missing folder's entry distinct from that of a missing file with
    // the same path.
    ReportMissingOnce(path + "/");
    return found;
  }
  for (const auto& entry : it) {
    if (!entry.is_regular_file(ec)) continue;
    std::string ext = entry.path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
    found.push_back(path + "/" + entry.path().stem().string());
  }
  std::sort(found.begin(), found.end());
  // unique drops only adjacent duplicates, so it relies on the sort above.
  found.erase(std::unique(found.begin(), found.end()), found.end());  // one name in two formats counts once
  return found;
}

std::optional<std::string> Resources::LoadText(const std::string& path, const std::string& extension) {
  auto file = Find(path, {extension});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    Log::Error("cannot read resource " + file->string());
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace eng
