/*
 * Keeps settings in a map and mirrors them in a SQLite table. The constructor opens the file and
 * reads its rows into values_, and the getters answer from that map alone. Setters change the map
 * and note the key in changed_; Save then writes just those keys in one transaction. Opening ends
 * as Read, Busy, Broken or Unusable: a broken file is renamed and a new one started, and if no
 * attempt ends as Read the store runs on in memory with db_ null.
 */
#include "engine/storage/PrefsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <memory>

#include "engine/core/Log.h"

namespace eng {
namespace {
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Holds null when the SQL cannot be prepared, so callers test the result. A statement must be gone
// before sqlite3_close, which refuses to close a connection that still has one.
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

PrefsStore::PrefsStore(std::filesystem::path file, std::chrono::milliseconds busyWait)
    : file_(std::move(file)), busyWait_(busyWait) {
  // No path means a store in memory by choice, with nothing to report.
  if (file_.empty()) return;
  Opened how = Open();
  // Only a broken file is moved and opened again, and only once; a second failure ends in memory.
  if (how == Opened::Broken && MoveAside()) how = Open();
  if (how != Opened::Read) KeepInMemory(how);
}

PrefsStore::~PrefsStore() { CloseDb(); }

void PrefsStore::CloseDb() {
  if (db_) sqlite3_close(db_);
  // A null db_ is how Save knows that there is no file to write to, and it makes a second close do
  // nothing.
  db_ = nullptr;
}

bool PrefsStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

PrefsStore::Opened PrefsStore::Open() {
  CloseDb();
  std::error_code ec;
  // An error here is ignored because the open below then fails and reports it.
  std::filesystem::create_directories(file_.parent_path(), ec);
  // Even a failed open normally leaves a handle, which Failure reads the message from and CloseDb
  // later frees.
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Failure("cannot open");
  // Set before the first statement, so that Load already waits for another process's lock.
  sqlite3_busy_timeout(db_, int(busyWait_.count()));
  return Load();
}

// What a failed statement says about the file: locked by someone else, not a
// store of ours, or out of reach (permissions, disk) while possibly sound.
PrefsStore::Opened PrefsStore::Failure(const char* what) {
  // The low byte of an extended code is its primary code: 517, a kind of busy, becomes 5,
  // SQLITE_BUSY. This reads the connection's last error, so call Failure before any other SQLite
  // call on db_.
  int rc = db_ ? sqlite3_extended_errcode(db_) & 0xff : SQLITE_CANTOPEN;
  problem_ = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  switch (rc) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Opened::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // a database, but its table is not a store's
    case SQLITE_SCHEMA:
    case SQLITE_FORMAT:
      return Opened::Broken;
    default:
      // Not treated as broken, so the constructor leaves such a file where it is.
      return Opened::Unusable;
  }
}

// The order matters: the file is checked before the table is created in it, and the journal mode
// changes only after the rows were read.
PrefsStore::Opened PrefsStore::Load() {
  auto check = Prepare(db_, "PRAGMA quick_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return Failure("check");
  auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (!verdict || std::string(verdict) != "ok") {
    problem_ = std::string("check: ") + (verdict ? verdict : "no answer");
    return Opened::Broken;
  }
  // Only the first row was fetched, so the statement is still active and would keep a read
  // transaction open during the steps below.
  check.reset();
  // No declared type: integers and texts are kept as they were bound.
  if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)"))
    return Failure("schema");
  if (!ReadRows()) return Failure("read");
  UseWriteAheadLog();
  return Opened::Read;
}

// Reads every row into values_; false when the reading stopped early.
bool PrefsStore::ReadRows() {
  auto rows = Prepare(db_, "SELECT key, value FROM prefs");
  if (!rows) return false;
  // A second Open starts from an empty map, without rows left from the first attempt.
  values_.clear();
  int rc, keyless = 0;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    // A table made by other code may hold a row without a key; the others are still good.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
    if (!text) {
      ++keyless;
      continue;
    }
    std::string key(text, size_t(sqlite3_column_bytes(rows.get(), 0)));
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_INTEGER:
        values_[key] = int(sqlite3_column_int64(rows.get(), 1));
        break;
      case SQLITE_TEXT:
        values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1)));
        break;
      default:
        Log::Warning("settings store: key " + key + " holds neither integer nor text; ignored");
    }
  }
  if (keyless) Log::Error(Log::Cat("settings store ", file_.string(), ": ", keyless, " row(s) without a key skipped"));
  // Any other code means the loop was cut short, by a lock or damage for example. The rows read so
  // far stay in values_.
  return rc == SQLITE_DONE;
}

// A save per change must be cheap: the log appends and syncs only at checkpoints,
// and stays atomic through a kill.
void PrefsStore::UseWriteAheadLog() {
  auto mode = Prepare(db_, "PRAGMA journal_mode=WAL");
  bool wal = mode && sqlite3_step(mode.get()) == SQLITE_ROW &&
             std::string(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0))) == "wal";
  mode.reset();
  if (!wal) Log::Warning("settings store " + file_.string() + " keeps its rollback journal: " + sqlite3_errmsg(db_));
  Exec("PRAGMA synchronous=NORMAL");
}

// With the file closed, Save returns false for the rest of the run, though getters and setters go
// on working on values_.
void PrefsStore::KeepInMemory(Opened why) {
  CloseDb();
  std::string where = "settings store " + file_.string();
  if (why == Opened::Busy) {
    Log::Error(Log::Cat(where, " is held by another process (", problem_, " after ", busyWait_.count(),
                        " ms); running with the ", values_.size(),
                        " setting(s) read and leaving the file as it is for this run"));
    return;
  }
  // A failed read may have left part of the rows, which are dropped here; the busy case above
  // keeps them.
  values_.clear();
  Log::Error(where + " cannot be used (" + problem_ + "); settings last only this run");
}

// True when the broken file is out of the way.
bool PrefsStore::MoveAside() {
  // The connection has to let go of the file before it is renamed.
  CloseDb();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return false;
  std::filesystem::path aside = file_;
  aside += ".corrupt-" + Stamp();
  // Two moves in the same second need different names: after prefs.sqlite.corrupt-100 comes
  // prefs.sqlite.corrupt-100-1.
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
    aside = file_;
    aside += ".corrupt-" + Stamp() + "-" + std::to_string(n);
  }
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    problem_ += "; cannot be moved aside: " + ec.message();
    return false;
  }
  // A journal left beside it belongs to the broken file.
  for (const char* side : {"-journal", "-wal", "-shm"}) {
    // SQLite finds these files by the database's name, so prefs.sqlite-wal becomes
    // prefs.sqlite.corrupt-100-wal. Left in place, it could be taken for the new file's log.
    std::filesystem::path from = file_, to = aside;
    from += side;
    to += side;
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
  }
  Log::Error("settings store " + file_.string() + " is unreadable (" + problem_ + "); moved to " + aside.string() +
             ", starting empty");
  return true;
}

// A value of the other type gives the fallback too; the text 5 is not turned into a number.
int PrefsStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : fallback;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                : fallback;
}

// A key changed several times before a save is written once, with its last value.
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
  // Deleting an unknown key notes no change, so it causes no write.
  if (values_.erase(key)) changed_.insert(key);
}

void PrefsStore::DeleteAll() {
  // The keys are noted before the map is emptied, because WriteChanges deletes row by row from
  // changed_.
  for (auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

// A changed key still in values_ is inserted or updated, one no longer there is deleted. Runs
// inside the transaction that Save opened.
bool PrefsStore::WriteChanges() {
  auto upsert = Prepare(db_,
                        "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  auto erase = Prepare(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert || !erase) return false;
  for (const std::string& key : changed_) {
    auto it = values_.find(key);
    sqlite3_stmt* s = it == values_.end() ? erase.get() : upsert.get();
    // Both statements are reused for many keys, and SQLite takes new bindings only after a reset.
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
  // With nothing to write this is true for an open file and for a store without a path, but false
  // when a file was given and could not be used.
  if (!db_ || changed_.empty()) return db_ != nullptr || file_.empty();
  // Takes the write lock at the start, so a lock held by another process shows up here, after the
  // busy wait, before any row is written.
  if (!Exec("BEGIN IMMEDIATE")) {
    Log::Error(std::string("settings store: cannot begin a save: ") + sqlite3_errmsg(db_));
    return false;
  }
  if (!WriteChanges() || !Exec("COMMIT")) {
    Log::Error(std::string("settings store: save failed: ") + sqlite3_errmsg(db_));
    // Undoes the rows already written. changed_ is kept, so the next Save tries the same keys
    // again.
    Exec("ROLLBACK");
    return false;
  }
  changed_.clear();
  return true;
}

}  // namespace eng
