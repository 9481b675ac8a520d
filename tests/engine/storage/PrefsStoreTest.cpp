#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tz_prefs_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.sqlite";
  }
  void TearDown() override { fs::remove_all(dir); }
  int FilesAside() const {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++n;
    return n;
  }
  fs::path dir, file;
};

TEST_F(PrefsTest, ValuesAreVisibleAtOnceAndPersistOnlyOnceSaved) {
  {
    eng::PrefsStore a(file);
    ASSERT_TRUE(a.persistent());
    a.SetInt("mk_sessionPeriod", 13);
    a.SetString("mk_clientID", "it's \"quoted\"'); DROP TABLE prefs; --");
    a.SetInt("gone", 1);
    EXPECT_EQ(a.GetInt("mk_sessionPeriod"), 13);
    EXPECT_TRUE(a.HasKey("gone"));
    ASSERT_TRUE(a.Save());
    a.DeleteKey("gone");
    a.SetString("unsaved", "x");
    EXPECT_FALSE(a.HasKey("gone"));
    eng::PrefsStore b(file);  // sees only the save
    EXPECT_TRUE(b.HasKey("gone"));
    EXPECT_FALSE(b.HasKey("unsaved"));
    ASSERT_TRUE(a.Save());
  }
  eng::PrefsStore c(file);
  EXPECT_EQ(c.GetInt("mk_sessionPeriod"), 13);
  EXPECT_EQ(c.GetString("mk_clientID"), "it's \"quoted\"'); DROP TABLE prefs; --");
  EXPECT_FALSE(c.HasKey("gone"));
  EXPECT_EQ(c.GetString("unsaved"), "x");
  // Types are kept: a text that looks like a number stays a text.
  c.SetString("digits", "12");
  c.SetInt("negative", -7);
  ASSERT_TRUE(c.Save());
  eng::PrefsStore d(file);
  EXPECT_EQ(d.GetInt("digits", 99), 99);
  EXPECT_EQ(d.GetString("digits"), "12");
  EXPECT_EQ(d.GetInt("negative"), -7);
  EXPECT_EQ(d.GetString("negative", "none"), "none");
  EXPECT_EQ(d.GetInt("absent", 10), 10);
  EXPECT_EQ(FilesAside(), 0);
}

TEST_F(PrefsTest, DeleteAllEmptiesTheFileAtTheNextSave) {
  {
    eng::PrefsStore a(file);
    a.SetInt("a", 1);
    a.SetInt("b", 2);
    a.Save();
    a.DeleteAll();
    a.Save();
  }
  eng::PrefsStore b(file);
  EXPECT_FALSE(b.HasKey("a"));
  EXPECT_FALSE(b.HasKey("b"));
}

TEST_F(PrefsTest, ACorruptFileIsMovedAsideWithALogLineAndTheStoreStartsEmpty) {
  {
    eng::PrefsStore a(file);
    a.SetInt("kept", 1);
    a.Save();
  }
  // Garbage over the first pages: the header and the schema.
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    std::string junk(3000, '\x5a');
    f.write(junk.data(), std::streamsize(junk.size()));
  }
  test::LogCapture errors;
  eng::PrefsStore b(file);
  EXPECT_NE(errors.text().find("moved to"), std::string::npos) << errors.text();
  EXPECT_EQ(FilesAside(), 1);
  ASSERT_TRUE(b.persistent());
  EXPECT_FALSE(b.HasKey("kept"));
  b.SetInt("fresh", 2);
  ASSERT_TRUE(b.Save());
  eng::PrefsStore c(file);
  EXPECT_EQ(c.GetInt("fresh"), 2);
}

TEST_F(PrefsTest, AFileThatIsNoDatabaseOrAFolderInTheWayDoesNotStopTheGame) {
  std::ofstream(file) << "not a database at all";
  eng::PrefsStore a(file);
  EXPECT_EQ(FilesAside(), 1);
  EXPECT_TRUE(a.persistent());
  fs::remove_all(dir);
  fs::create_directories(file);  // a folder where the file should be
  eng::PrefsStore b(file);
  b.SetInt("k", 1);
  EXPECT_EQ(b.GetInt("k"), 1);
  b.Save();
}

TEST_F(PrefsTest, TheProcessStoreOpensInTheDataFolderAndSavesAtClose) {
  eng::Prefs::Open(dir);
  eng::Prefs::SetInt("mk_languageTambroCenter", 30);
  eng::Prefs::Close();                                          // a normal quit
  EXPECT_FALSE(eng::Prefs::HasKey("mk_languageTambroCenter"));  // back in memory
  eng::PrefsStore again(dir / eng::Prefs::kFileName);
  EXPECT_EQ(again.GetInt("mk_languageTambroCenter"), 30);
}

// Error lines written while `f` runs.
template <class F>
std::string ErrorsOf(F f) {
  test::LogCapture errors;
  f();
  return errors.text();
}

// A second connection to the store's file, as another process would hold it.
class OtherConnection {
 public:
  explicit OtherConnection(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~OtherConnection() { sqlite3_close(db_); }
  bool Run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

 private:
  sqlite3* db_ = nullptr;
};

constexpr std::chrono::milliseconds kShortWait{50};

TEST_F(PrefsTest, RowsWithoutAKeyAreSkippedAndTheOthersKept) {
  {
    // A table made elsewhere, without the NOT NULL that ours has.
    OtherConnection other(file);
    ASSERT_TRUE(
        other.Run("CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
                  "INSERT INTO prefs VALUES (NULL, 5), ('mk_musicTambroSetting', 1), (NULL, 'x'),"
                  " ('name', 'Bear')"));
  }
  std::optional<eng::PrefsStore> a;
  std::string logged = ErrorsOf([&] { a.emplace(file); });
  EXPECT_NE(logged.find("2 row(s) without a key"), std::string::npos) << logged;
  ASSERT_TRUE(a->persistent());
  EXPECT_EQ(a->GetInt("mk_musicTambroSetting"), 1);
  EXPECT_EQ(a->GetString("name"), "Bear");
  EXPECT_FALSE(a->HasKey(""));
  EXPECT_EQ(FilesAside(), 0);
  a->SetInt("mk_soundTambroSetting", 1);
  ASSERT_TRUE(a->Save());
  a.reset();
  eng::PrefsStore b(file);
  EXPECT_EQ(b.GetInt("mk_musicTambroSetting"), 1);
  EXPECT_EQ(b.GetInt("mk_soundTambroSetting"), 1);
}

// Another process holding the file locked past the wait: in the old rollback
// journal with an exclusive transaction, or in the write-ahead log with an
// exclusive locking mode.
struct LockCase {
  const char* name;
  const char* create;  // makes the file as its last writer left it
  const char* lock;
};

class BusyStoreTest : public PrefsTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(BusyStoreTest, ABusyStoreIsNeitherMovedAsideNorOverwritten) {
  {
    OtherConnection maker(file);
    ASSERT_TRUE(maker.Run(GetParam().create));
  }
  auto holder = std::make_unique<OtherConnection>(file);
  ASSERT_TRUE(holder->Run(GetParam().lock));
  std::optional<eng::PrefsStore> a;
  std::string logged = ErrorsOf([&] { a.emplace(file, kShortWait); });
  EXPECT_NE(logged.find("held by another process"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("moved to"), std::string::npos) << logged;
  EXPECT_EQ(FilesAside(), 0);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_FALSE(a->persistent());
  // Play goes on in memory; what could not be read is not written over.
  EXPECT_EQ(a->GetInt("mk_musicTambroSetting", 0), 0);
  a->SetInt("mk_musicTambroSetting", 0);
  EXPECT_EQ(a->GetInt("mk_musicTambroSetting", 7), 0);
  a->Save();
  a.reset();
  holder.reset();  // the other process ends
  eng::PrefsStore b(file);
  EXPECT_EQ(b.GetInt("mk_musicTambroSetting"), 1) << "the parent's music-off is kept";
  EXPECT_EQ(FilesAside(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, BusyStoreTest,
    ::testing::Values(LockCase{"RollbackJournal",
                               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                               "INSERT INTO prefs VALUES ('mk_musicTambroSetting', 1)",
                               "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('other', 1)"},
                      LockCase{
                          "WriteAheadLog",
                          "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                          "INSERT INTO prefs VALUES ('mk_musicTambroSetting', 1)",
                          "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('other', 1)"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PrefsTest, AStoreThatCannotBeCreatedSaysSoAndMovesNothing) {
  std::ofstream(dir / "blocker") << "a file where the folder should be";
  std::optional<eng::PrefsStore> a;
  std::string logged = ErrorsOf([&] { a.emplace(dir / "blocker" / "prefs.sqlite", kShortWait); });
  EXPECT_NE(logged.find("cannot be used"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("moved to"), std::string::npos) << logged;
  EXPECT_EQ(FilesAside(), 0);
  EXPECT_FALSE(a->persistent());
  a->SetInt("k", 3);
  EXPECT_EQ(a->GetInt("k"), 3);
}

class ProcessStoreTest : public PrefsTest {
 protected:
  void TearDown() override {
    eng::Prefs::Close();
    PrefsTest::TearDown();
  }
  int Saved(const char* key) { return eng::PrefsStore(dir / eng::Prefs::kFileName).GetInt(key, -1); }
};

TEST_F(ProcessStoreTest, EveryChangeReachesTheFileWithoutAQuit) {
  eng::Prefs::Open(dir);
  eng::Prefs::SetInt("mk_musicTambroSetting", 1);
  EXPECT_EQ(Saved("mk_musicTambroSetting"), 1);
  eng::Prefs::SetString("mk_languageTambroCenter", "ru");
  EXPECT_EQ(eng::PrefsStore(dir / eng::Prefs::kFileName).GetString("mk_languageTambroCenter"), "ru");
  eng::Prefs::DeleteKey("mk_musicTambroSetting");
  EXPECT_EQ(Saved("mk_musicTambroSetting"), -1);
  eng::Prefs::SetInt("a", 1);
  eng::Prefs::DeleteAll();
  EXPECT_EQ(Saved("a"), -1);
}

TEST_F(ProcessStoreTest, PausingSavesWhatAnEarlierSaveCouldNot) {
  eng::Prefs::Open(dir, kShortWait);
  eng::Prefs::SetInt("mk_soundTambroSetting", 0);
  {
    OtherConnection writer(dir / eng::Prefs::kFileName);
    ASSERT_TRUE(writer.Run("BEGIN IMMEDIATE"));  // holds the write lock
    std::string logged = ErrorsOf([] { eng::Prefs::SetInt("mk_soundTambroSetting", 1); });
    EXPECT_NE(logged.find("cannot begin a save"), std::string::npos) << logged;
    ASSERT_TRUE(writer.Run("ROLLBACK"));
  }
  EXPECT_EQ(Saved("mk_soundTambroSetting"), 0);
  eng::Engine engine;
  eng::AppLifecycle::SetPaused(engine, true, "test");
  EXPECT_EQ(Saved("mk_soundTambroSetting"), 1);
}

TEST(DataFolder, FlagThenXdgThenHome) {
  EXPECT_EQ(eng::DataFolder::Resolve("/tmp/d", "/x", "/h"), fs::path("/tmp/d"));
  EXPECT_EQ(eng::DataFolder::Resolve("", "/x", "/h"), fs::path("/x/toothyzoo"));
  EXPECT_EQ(eng::DataFolder::Resolve("", "relative", "/h"), fs::path("/h/.local/share/toothyzoo"));
  EXPECT_EQ(eng::DataFolder::Resolve("", nullptr, "/h"), fs::path("/h/.local/share/toothyzoo"));
}

// A child saves ten integers and a text, all holding one counter, in a loop;
// it is killed at random moments. Every time, the file must open cleanly and
// hold the values of one complete save, never older than the last seen.
// A numbered key; "k" + std::to_string(i) sets off a false -Wrestrict in GCC 12 at -O3.
std::string Numbered(const char* prefix, int i) {
  std::string out(prefix);
  out += std::to_string(i);
  return out;
}

// After its first save it writes a byte to `ready`, so that the kill always
// lands once saving is under way, however loaded the machine is.
[[noreturn]] void SaveForever(const fs::path& file, int ready) {
  eng::Log::SetLevel(eng::LogLevel::Off);
  eng::PrefsStore store(file);
  int n = store.GetInt("n");
  for (bool first = true;; first = false) {
    ++n;
    for (int k = 0; k < 10; ++k) store.SetInt(Numbered("k", k), n);
    store.SetString("s", Numbered("v", n));
    store.SetInt("n", n);
    store.Save();
    if (first) {
      char byte = 1;
      (void)!write(ready, &byte, 1);
    }
  }
}

TEST_F(PrefsTest, KilledWhileSavingTheFileAlwaysHoldsOneCompleteSave) {
  std::mt19937 rng(20261223);
  std::uniform_int_distribution<int> delayUs(200, 12000);
  int last = 0, advanced = 0;
  for (int round = 0; round < 200; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(file, ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "round " << round;
    close(ready[0]);
    close(ready[1]);
    usleep(useconds_t(delayUs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    eng::PrefsStore store(file);
    ASSERT_EQ(FilesAside(), 0) << "round " << round;
    int n = store.GetInt("n");
    ASSERT_GE(n, last) << "round " << round;
    for (int k = 0; k < 10; ++k) ASSERT_EQ(store.GetInt(Numbered("k", k)), n) << "round " << round;
    ASSERT_EQ(store.GetString("s", n == 0 ? "" : "?"), n == 0 ? "" : Numbered("v", n)) << "round " << round;
    if (n > last) ++advanced;
    last = n;
  }
  // The kills did land between saves, not only before the first one.
  EXPECT_GT(advanced, 100);
}

}  // namespace
