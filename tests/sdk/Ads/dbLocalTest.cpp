/*
 * Checks the store of ad settings against the preferences file beneath it. Most tests write
 * through the store and then read the file with a second reader, which sees only what was saved,
 * so a setter that left its value in memory would fail. Others read back through the properties,
 * after a reopen or with the keys deleted, to tell first-run values, stored values and fallbacks
 * apart. The reward tests depend on the fixture's clock, which starts at kNow, and the last test
 * kills child processes right after a write.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/storage/PrefsStore.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/SdkFixture.h"
#include "support/KilledChild.h"

namespace {

class dbLocalTest : public test::SdkFixture {
 protected:
  // Runs Create on every call, so a test that calls Store() repeatedly also shows that this leaves
  // the stored values alone.
  IdbLocal& Store() {
    dbLocal::Create();
    return *dbLocal::_this();
  }
  // The store's file as another reader sees it: only what has been saved.
  eng::PrefsStore File() { return eng::PrefsStore(dataDir / eng::Prefs::kFileName); }
};

TEST_F(dbLocalTest, TheFirstRunSavesEveryDefault) {
  Store();
  eng::PrefsStore file = File();
  // The fallback of -7 tells a stored 0 from a missing key; with the usual fallback both could
  // read the same.
  EXPECT_EQ(file.GetInt("tambro_dbLocal_6.1.1", -7), 0);
  EXPECT_EQ(file.GetInt("mk_sessionPeriod"), 13);
  EXPECT_EQ(file.GetInt("mk_videoVolume"), 21);
  EXPECT_EQ(file.GetString("mk_scenarioRules_Banner"), R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":38,"P":2}]})");
  EXPECT_EQ(file.GetString("mk_scenarioRules_Interstitial"), R"({"A":1,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":3,"P":2}]})");
  EXPECT_EQ(file.GetString("mk_scenarioRules_Reward"), R"({"A":2,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})");
  EXPECT_EQ(file.GetInt("mk_rewardCountPerDayMax"), -1);
  EXPECT_EQ(file.GetInt("mk_rewardCountShowing24"), 55);
  EXPECT_TRUE(file.HasKey("mk_rewardNextShowAvailable"));
  EXPECT_EQ(file.GetInt("mk_rewardNextShowAvailable", -7), 0);
  // Written by others later: the install marker, the client id, the servers, the game top's rules.
  for (const char* key : {"mk_isFirstStart", "mk_clientID", "mk_domenUrlClick", "mk_domenUrlImage", "mk_domenUrlVideo",
                          "mk_scenarioRules_gametop"})
    EXPECT_FALSE(file.HasKey(key)) << key;
}

TEST_F(dbLocalTest, TheFirstRunReadsBackThroughTheProperties) {
  IdbLocal& store = Store();
  // True because the marker key is absent, not because a value says so.
  EXPECT_TRUE(store._firstStart());
  EXPECT_EQ(store._clientID(), "");
  EXPECT_EQ(store._sessionPeriod(), 13);
  EXPECT_EQ(store._videoVolume(), 21);
  EXPECT_EQ(store._domenUrlClick(), "");
  EXPECT_EQ(store._domenUrlImage(), "");
  EXPECT_EQ(store._domenUrlVideo(), "");
  EXPECT_EQ(store.GetScenarioRules(EAdUnitType::_BANNER), R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":38,"P":2}]})");
  EXPECT_EQ(store.GetScenarioRules(EAdUnitType::_GAME_TOP), "");
  EXPECT_EQ(store.GetScenarioRules(EAdUnitType::_ERROR), "");
  // The first run stores 55 rewards shown, yet a maximum of -1 means no limit, so a reward is
  // available.
  EXPECT_TRUE(store._isRewardAvailable());
  // The next-show time is stored as 0, so the time left is 0 - kNow.
  EXPECT_EQ(store._isRewardTimeOk(), -kNow);
}

TEST_F(dbLocalTest, ALaterRunKeepsWhatWasStored) {
  Store()._sessionPeriod(30);
  Store().SetRewardData(4, 1, kNow + 60);
  static_cast<dbLocal&>(Store()).SetScenarioRules(EAdUnitType::_BANNER, R"({"A":0,"R":[]})");
  // Makes the values come from the file again, and gives Create a file that already has data,
  // which it must not overwrite with the defaults.
  Reopen();
  IdbLocal& store = Store();
  EXPECT_EQ(store._sessionPeriod(), 30);
  EXPECT_EQ(store.GetScenarioRules(EAdUnitType::_BANNER), R"({"A":0,"R":[]})");
  // The stored kNow + 60 less the clock's kNow.
  EXPECT_EQ(store._isRewardTimeOk(), 60);
  EXPECT_EQ(File().GetInt("mk_rewardCountPerDayMax"), 4);
  EXPECT_EQ(File().GetInt("mk_rewardCountShowing24"), 1);
}

TEST_F(dbLocalTest, MissingKeysReadAsTheirDefaults) {
  Store();
  // Removes the values behind the store's back. The period then reads 10 and not the first run's
  // 13, so calling Store() again does not repeat the first run; 10 is the fallback for a missing
  // key.
  eng::Prefs::DeleteAll();
  IdbLocal& store = Store();
  EXPECT_EQ(store._sessionPeriod(), 10);
  EXPECT_EQ(store._videoVolume(), 21);
  EXPECT_EQ(store.GetScenarioRules(EAdUnitType::_REWARD), "");
  EXPECT_TRUE(store._isRewardAvailable());  // no limit stored reads as no limit
  EXPECT_EQ(store._isRewardTimeOk(), -kNow);
}

// A row saves either a text or a number; an empty text makes the test compare the number.
struct Write {
  const char* what;
  std::function<void(dbLocal&)> write;
  const char* key;
  std::string text;  // the saved text, or
  int number = 0;    // the saved number when text is empty
};

TEST_F(dbLocalTest, EverySetterSavesAtOnce) {
  // Both install rows expect 0, whether true or false was passed: what ends the first start is
  // that the key exists, not its value.
  const std::vector<Write> writes{
      {"install delivered", [](dbLocal& s) { s._firstStart(true); }, "mk_isFirstStart", "", 0},
      {"install marker with false", [](dbLocal& s) { s._firstStart(false); }, "mk_isFirstStart", "", 0},
      {"client id", [](dbLocal& s) { s._clientID("c-7"); }, "mk_clientID", "c-7"},
      {"session period", [](dbLocal& s) { s._sessionPeriod(61); }, "mk_sessionPeriod", "", 61},
      {"video volume", [](dbLocal& s) { s._videoVolume(3); }, "mk_videoVolume", "", 3},
      {"click server", [](dbLocal& s) { s._domenUrlClick("https://c"); }, "mk_domenUrlClick", "https://c"},
      {"image server", [](dbLocal& s) { s._domenUrlImage("https://i"); }, "mk_domenUrlImage", "https://i"},
      {"video server", [](dbLocal& s) { s._domenUrlVideo("https://v"); }, "mk_domenUrlVideo", "https://v"},
      {"scenario", [](dbLocal& s) { s.SetScenarioRules(EAdUnitType::_GAME_TOP, "{}"); }, "mk_scenarioRules_gametop",
       "{}"},
      {"reward maximum", [](dbLocal& s) { s.SetRewardData(5, 6, 7); }, "mk_rewardCountPerDayMax", "", 5},
      {"reward shown", [](dbLocal& s) { s.SetRewardData(5, 6, 7); }, "mk_rewardCountShowing24", "", 6},
      {"reward next", [](dbLocal& s) { s.SetRewardData(5, 6, 7); }, "mk_rewardNextShowAvailable", "", 7},
  };
  for (const Write& w : writes) {
    SCOPED_TRACE(w.what);
    w.write(static_cast<dbLocal&>(Store()));
    // The fallback of -99 is used by no row, so a key that was not written cannot pass as a saved
    // 0.
    if (w.text.empty())
      EXPECT_EQ(File().GetInt(w.key, -99), w.number);
    else
      EXPECT_EQ(File().GetString(w.key), w.text);
  }
  EXPECT_FALSE(Store()._firstStart());
}

// An empty text is ignored in both situations: rules already stored stay as they are, and a kind
// without rules gets no key.
TEST_F(dbLocalTest, AnEmptyScenarioKeepsTheStoredOne) {
  auto& store = static_cast<dbLocal&>(Store());
  store.SetScenarioRules(EAdUnitType::_BANNER, "");
  EXPECT_EQ(File().GetString("mk_scenarioRules_Banner"), dbLocal::kFirstBannerRules);
  store.SetScenarioRules(EAdUnitType::_GAME_TOP, "");
  EXPECT_FALSE(File().HasKey("mk_scenarioRules_gametop"));
}

// Smaller values are raised when stored, not when read: 9 is saved as 10, while 10 and 11 stay.
// There is no upper limit, as INT_MAX shows.
TEST_F(dbLocalTest, TheSessionPeriodIsAtLeastTen) {
  const std::vector<std::pair<int32_t, int32_t>> cases{{5, 10},  {11, 11},      {10, 10},           {9, 10},   {0, 10},
                                                       {-3, 10}, {INT_MIN, 10}, {INT_MAX, INT_MAX}, {600, 600}};
  for (auto [set, stored] : cases) {
    Store()._sessionPeriod(set);
    EXPECT_EQ(File().GetInt("mk_sessionPeriod"), stored) << set;
  }
}

struct RewardCase {
  const char* what;
  int32_t max, shown;
  int64_t next;  // relative to now
  bool available;
};

// A negative maximum makes a reward available whatever the count and time. Otherwise the count
// must be below the maximum and the next-show time not yet past: with 3 and 2, a time of now or
// later passes and one second ago does not, while 3 of 3 fails even at now.
TEST_F(dbLocalTest, RewardAvailability) {
  const std::vector<RewardCase> cases{
      {"shown up to the maximum", 3, 3, 0, false},
      {"below the maximum, next show a second ahead", 3, 2, +1, true},
      {"below the maximum, next show now", 3, 2, 0, true},
      {"below the maximum, next show a second ago", 3, 2, -1, false},
      {"above the maximum", 3, 9, +1, false},
      {"a maximum of 0", 0, 0, +1, false},
      {"no limit, however many shown and whenever", -1, 1000, -100000, true},
      {"any negative maximum is no limit", INT_MIN, 5, -1, true},
      {"first-run data once its time has passed", -1, 55, -kNow, true},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.what);
    Store().SetRewardData(c.max, c.shown, int32_t(kNow + c.next));
    EXPECT_EQ(Store()._isRewardAvailable(), c.available);
    // The time left is reported even where the limit does not use it: the row without a limit
    // gives -100000 and is still available.
    EXPECT_EQ(Store()._isRewardTimeOk(), c.next);
  }
}

TEST_F(dbLocalTest, TheRewardTimeLeftFollowsTheClockAndStaysInRange) {
  Store().SetRewardData(2, 0, kNow + 10);
  // The clock stands at kNow + 4.999 seconds and is cut to kNow + 4, so 10 - 4 = 6 remain;
  // rounding would give 5.
  nowMs = (kNow + 4) * 1000LL + 999;
  EXPECT_EQ(Store()._isRewardTimeOk(), 6);  // whole seconds, truncated
  // INT_MIN less the present time does not fit 32 bits, so the result is held at INT_MIN rather
  // than wrapping to a large positive number.
  Store().SetRewardData(2, 0, INT_MIN);
  EXPECT_EQ(Store()._isRewardTimeOk(), INT_MIN);
  EXPECT_FALSE(Store()._isRewardAvailable());
  // The clock is at -10 seconds, so INT_MAX + 10 would overflow and is held at INT_MAX.
  nowMs = -10000;  // a clock set before 1970 cannot wrap the difference
  Store().SetRewardData(2, 0, INT_MAX);
  EXPECT_EQ(Store()._isRewardTimeOk(), INT_MAX);
}

// The child sets the value and is killed at once, with no quit and no save of its own.
template <class Write>
void KilledRightAfter(const std::filesystem::path& dataDir, Write write) {
  // The child opens the store itself, so the write goes through its own copy of the preferences.
  test::KilledChild([&] {
    eng::Prefs::Open(dataDir);
    write();
  });
}

TEST_F(dbLocalTest, AClientIdAndAnInstallMarkerSurviveAKilledProcess) {
  Store();
  // The parent lets go of the file before the children write it, and opens it again below to read
  // what they left.
  eng::Prefs::Close();
  KilledRightAfter(dataDir, [] {
    dbLocal::Create();
    DevInfo::Create("zoo.toothy", EStoreType::_GOOGLE_PLAY);
    // The client id is not set directly: it reaches the store through DevInfo, from the second
    // argument.
    DevInfo::_thisW()->OnCreate(1, "gaid-4b1e", "14", "52");
  });
  // A second process adds the marker to the file the first one left, so the id must survive this
  // write too.
  KilledRightAfter(dataDir, [] {
    dbLocal::Create();
    dbLocal::_this()->_firstStart(true);
  });
  eng::Prefs::Open(dataDir);
  IdbLocal& store = Store();
  EXPECT_EQ(store._clientID(), "gaid-4b1e");
  EXPECT_FALSE(store._firstStart());
}

}  // namespace
