#pragma once
// The persistent key-value settings: integers and strings by key, in an SQLite
// file. Changes are visible at once and reach the file at Save, all of them in
// one transaction, so the file always holds one complete save. Keys and
// values are always bound as parameters. A file that cannot be read as a store
// is moved aside (with a log line) and the store starts empty. A file that
// another process holds locked is not broken: after a bounded wait the store
// runs with what it could read and leaves the file alone for the whole run,
// so values it could not read are never overwritten.

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace eng {

class PrefsStore {
 public:
  static constexpr std::chrono::milliseconds kBusyWait{2000};

  // An empty path keeps the values in memory only. `busyWait` bounds how long
  // opening and saving wait for a lock that another process holds.
  explicit PrefsStore(std::filesystem::path file = {}, std::chrono::milliseconds busyWait = kBusyWait);
  ~PrefsStore();  // unsaved changes are dropped
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // A key holding the other type reads as the default.
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the changes since the last save; false (and a log line) when the file refused them,
  // in which case they stay pending for the next save.
  bool Save();
  bool persistent() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, std::string>;
  enum class Opened { Read, Busy, Broken, Unusable };
  Opened Open();
  Opened Load();
  Opened Failure(const char* what);
  bool ReadRows();
  void UseWriteAheadLog();
  bool MoveAside();
  void KeepInMemory(Opened why);
  void CloseDb();
  bool Exec(const char* sql);
  bool WriteChanges();

  std::filesystem::path file_;
  std::chrono::milliseconds busyWait_;
  sqlite3* db_ = nullptr;
  std::string problem_;  // why the last open failed
  std::map<std::string, Value> values_;
  std::set<std::string> changed_;  // set or deleted since the last save
};

}  // namespace eng
