#pragma once
// Runtime files by resource path ("Game/Room/background", "Tambro/tambroCenter"):
// a path without extension inside the resource tree (by default the installed
// tree beside the binary, else the build's resources/ folder: ResourceFolder).
// Lookups never throw; a missing file logs an error once.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();
  // The file for `path` with the first of `extensions` (".svg", ".png") that exists.
  static std::optional<std::filesystem::path> Find(const std::string& path, const std::vector<std::string>& extensions);
  // Text of `path` + extension (".json", ".txt"); nullopt (and a log line) when absent.
  static std::optional<std::string> LoadText(const std::string& path, const std::string& extension = ".json");
  // The resource paths (without extension) of the files in folder `path` whose
  // extension is one of `extensions`, sorted by name, so every machine lists them
  // in the same order; empty (and a log line) when the folder is absent.
  static std::vector<std::string> ListFolder(const std::string& path, const std::vector<std::string>& extensions);
  // A resource path may not climb out of the tree.
  static bool IsSafePath(const std::string& path);
};

}  // namespace eng
