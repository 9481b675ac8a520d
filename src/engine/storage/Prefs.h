#pragma once
// The process's settings store, as game and SDK code use it. Until Open is
// called (tests) it lives in memory only. Every change is saved at once: on a
// phone a paused app may be killed without a quit, and a parent's music-off
// must survive that.

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/storage/PrefsStore.h"

namespace eng {

class Prefs {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";
  // Opens the store file in `folder` (see DataFolder); replaces the store in use without saving it.
  static void Open(const std::filesystem::path& folder, std::chrono::milliseconds busyWait = PrefsStore::kBusyWait);
  // Saves and goes back to a store in memory (normal quit).
  static void Close();
  static PrefsStore& store();

  static int GetInt(const std::string& key, int fallback = 0) { return store().GetInt(key, fallback); }
  static std::string GetString(const std::string& key, const std::string& fallback = "") {
    return store().GetString(key, fallback);
  }
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key) { return store().HasKey(key); }
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes what an earlier save could not (the application pauses, quits).
  static bool Save() { return store().Save(); }
};

}  // namespace eng
