#pragma once
// The process's settings store, as game and SDK code use it. Until Open is
// called (tests) it lives in memory only.

#include <filesystem>
#include <string>

#include "engine/storage/PrefsStore.h"

namespace eng {

class Prefs {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";
  // Opens the store file in `folder` (see DataFolder); replaces the store in use without saving it.
  static void Open(const std::filesystem::path& folder);
  // Saves and goes back to a store in memory (normal quit).
  static void Close();
  static PrefsStore& store();

  static int GetInt(const std::string& key, int fallback = 0) { return store().GetInt(key, fallback); }
  static std::string GetString(const std::string& key, const std::string& fallback = "") {
    return store().GetString(key, fallback);
  }
  static void SetInt(const std::string& key, int value) { store().SetInt(key, value); }
  static void SetString(const std::string& key, const std::string& value) { store().SetString(key, value); }
  static bool HasKey(const std::string& key) { return store().HasKey(key); }
  static void DeleteKey(const std::string& key) { store().DeleteKey(key); }
  static void DeleteAll() { store().DeleteAll(); }
  static bool Save() { return store().Save(); }
};

}  // namespace eng
