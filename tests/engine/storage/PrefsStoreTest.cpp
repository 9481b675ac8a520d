#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Log.h"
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
  std::string logged;
  int sink = eng::Log::AddSink([&](eng::LogLevel level, std::string_view text) {
    if (level == eng::LogLevel::Error) logged += std::string(text) + "\n";
  });
  eng::PrefsStore b(file);
  eng::Log::RemoveSink(sink);
  EXPECT_NE(logged.find("moved to"), std::string::npos) << logged;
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
  eng::Prefs::Close();  // a normal quit
  EXPECT_FALSE(eng::Prefs::HasKey("mk_languageTambroCenter"));  // back in memory
  eng::PrefsStore again(dir / eng::Prefs::kFileName);
  EXPECT_EQ(again.GetInt("mk_languageTambroCenter"), 30);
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
// After its first save it writes a byte to `ready`, so that the kill always
// lands once saving is under way, however loaded the machine is.
[[noreturn]] void SaveForever(const fs::path& file, int ready) {
  eng::Log::SetLevel(eng::LogLevel::Off);
  eng::PrefsStore store(file);
  int n = store.GetInt("n");
  for (bool first = true;; first = false) {
    ++n;
    for (int k = 0; k < 10; ++k) store.SetInt("k" + std::to_string(k), n);
    store.SetString("s", "v" + std::to_string(n));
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
    for (int k = 0; k < 10; ++k) ASSERT_EQ(store.GetInt("k" + std::to_string(k)), n) << "round " << round;
    ASSERT_EQ(store.GetString("s", n == 0 ? "" : "?"), n == 0 ? "" : "v" + std::to_string(n)) << "round " << round;
    if (n > last) ++advanced;
    last = n;
  }
  // The kills did land between saves, not only before the first one.
  EXPECT_GT(advanced, 100);
}

}  // namespace
