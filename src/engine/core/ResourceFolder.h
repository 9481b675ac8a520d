#pragma once
// Where the resource tree is: beside an installed binary, <binary's folder>/
// ../share/toothyzoo as the package lays it out, else the build tree's
// resources/ folder that the build compiled in. Resources starts from it.

#include <filesystem>

namespace eng {

class ResourceFolder {
 public:
  // The tree for the running binary.
  static std::filesystem::path Resolve();
  // The same rule for a binary in `binaryFolder`; `built` is the build tree's (tests).
  static std::filesystem::path Resolve(const std::filesystem::path& binaryFolder, const std::filesystem::path& built);
};

}  // namespace eng
