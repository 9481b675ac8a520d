#include "engine/storage/PrefsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <memory>

#include "engine/core/Log.h"

namespace eng {
namespace {
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  return Statement(s, &sqlite3_finalize);
}

std::string Stamp() {
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  return std::to_string(secs.count());
}
}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  if (OpenFile() && Load()) return;
  MoveAside(db_ ? sqlite3_errmsg(db_) : "cannot open");
  if (!OpenFile() || !Load()) {
    Log::Error("settings store " + file_.string() + " cannot be created; settings last only this run");
    CloseDb();
    values_.clear();
  }
}

PrefsStore::~PrefsStore() { CloseDb(); }

void PrefsStore::CloseDb() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool PrefsStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool PrefsStore::OpenFile() {
  CloseDb();
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return false;
  sqlite3_busy_timeout(db_, 2000);
  return true;
}

// Reads every row; false when the file is not a sound store.
bool PrefsStore::Load() {
  if (!db_) return false;
  auto check = Prepare(db_, "PRAGMA quick_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW ||
      std::string(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) != "ok")
    return false;
  check.reset();
  // No declared type: integers and texts are kept as they were bound.
  if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)")) return false;
  auto rows = Prepare(db_, "SELECT key, value FROM prefs");
  if (!rows) return false;
  values_.clear();
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_INTEGER: values_[key] = int(sqlite3_column_int64(rows.get(), 1)); break;
      case SQLITE_TEXT: values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1))); break;
      default: Log::Warning("settings store: key " + key + " holds neither integer nor text; ignored");
    }
  }
  return rc == SQLITE_DONE;
}

void PrefsStore::MoveAside(const std::string& reason) {
  CloseDb();
  std::filesystem::path aside = file_;
  aside += ".corrupt-" + Stamp();
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
    aside = file_;
    aside += ".corrupt-" + Stamp() + "-" + std::to_string(n);
  }
  std::filesystem::rename(file_, aside, ec);
  if (ec && std::filesystem::exists(file_)) {
    Log::Error("settings store " + file_.string() + " is unreadable (" + reason + ") and cannot be moved aside: " +
               ec.message());
    return;
  }
  // A journal left beside it belongs to the broken file.
  for (const char* side : {"-journal", "-wal", "-shm"}) {
    std::filesystem::path from = file_, to = aside;
    from += side;
    to += side;
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
  }
  Log::Error("settings store " + file_.string() + " is unreadable (" + reason + "); moved to " + aside.string() +
             ", starting empty");
}

int PrefsStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : fallback;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                 : fallback;
}

void PrefsStore::SetInt(const std::string& key, int value) {
  values_[key] = value;
  changed_.insert(key);
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  changed_.insert(key);
}

bool PrefsStore::HasKey(const std::string& key) const { return values_.contains(key); }

void PrefsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) changed_.insert(key);
}

void PrefsStore::DeleteAll() {
  for (auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

bool PrefsStore::WriteChanges() {
  auto upsert = Prepare(db_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                             "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  auto erase = Prepare(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert || !erase) return false;
  for (const std::string& key : changed_) {
    auto it = values_.find(key);
    sqlite3_stmt* s = it == values_.end() ? erase.get() : upsert.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (it != values_.end()) {
      if (auto* i = std::get_if<int>(&it->second))
        sqlite3_bind_int64(s, 2, *i);
      else {
        const std::string& text = std::get<std::string>(it->second);
        sqlite3_bind_text(s, 2, text.data(), int(text.size()), SQLITE_TRANSIENT);
      }
    }
    if (sqlite3_step(s) != SQLITE_DONE) return false;
  }
  return true;
}

bool PrefsStore::Save() {
  if (!db_ || changed_.empty()) return db_ != nullptr || file_.empty();
  if (!Exec("BEGIN IMMEDIATE")) {
    Log::Error(std::string("settings store: cannot begin a save: ") + sqlite3_errmsg(db_));
    return false;
  }
  if (!WriteChanges() || !Exec("COMMIT")) {
    Log::Error(std::string("settings store: save failed: ") + sqlite3_errmsg(db_));
    Exec("ROLLBACK");
    return false;
  }
  changed_.clear();
  return true;
}

}  // namespace eng
