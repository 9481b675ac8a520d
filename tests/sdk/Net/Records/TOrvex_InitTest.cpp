/*
 * Feeds JSON answers to TOrvex_Init::Parse and checks where their parts end up: session period and
 * server addresses in the dbLocal store, reward limits in the prefs, rate timing in TRate, and
 * view sizes, rating and kids mode at the callbacks held by GlobalSettingTargets. The fixture
 * records the callbacks as text, so one comparison covers both values and order. Other cases pin
 * which parts may be left out, and that a refused answer leaves all of these as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/Records/GlobalSettingTargets.h"
#include "sdk/Net/Records/TOrvex_Init.h"
#include "sdk/SdkFixture.h"

namespace {

// Every call to a target, as text, in the order made.
class TOrvex_InitTest : public test::SdkFixture {
 protected:
  // The store has to exist before a test uses Store(), which dereferences it without a check. Each
  // callback turns its arguments into one line of calls.
  void SetUp() override {
    SdkFixture::SetUp();
    dbLocal::Create();
    GlobalSettingTargets::SetViewSizes(
        [this](float a, float b, float c, float d, float e) {
          Call("banner", {a, b, c, d, e});
        },
        [this](float a, float b, float c) {
          Call("interstitial", {a, b, c});
        });
    GlobalSettingTargets::SetContentRating([this](int32_t r) { Call("rating", {float(r)}); });
    GlobalSettingTargets::SetKidsMode([this](bool k) { Call("kids", {float(k)}); });
  }
  void Call(const char* target, std::vector<float> values) {
    std::string call = target;
    for (float v : values) call += " " + Number(v);
    calls.push_back(call);
  }
  // Trims the six decimals of std::to_string so the expected texts stay short: 640.500000 becomes
  // 640.5, and 90.000000 becomes "90." and then 90. The point stops the trimming of zeros, so the
  // 0 of 90 itself survives.
  static std::string Number(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  IdbLocal& Store() { return *dbLocal::_this(); }
  std::vector<std::string> calls;
};

// The eight sizes all differ, so two swapped members would show in the recorded calls. The two N
// times lie 86400 seconds apart, which keeps reward timing and rate timing from being mistaken for
// each other.
const char* kAll = R"({"G":{"P":"https://pic.example","RD":"https://click.example","V":"https://video.example",
  "SessionPeriod":45,"K":1,"F":3,"PV":"2.1","CR":2,
  "Banner_IO_Screen_H":90,"Banner_IO_Screen_W":728,"Banner_Icon_H":64,"Banner_Screen_H":100,"Banner_Screen_W":640.5,
  "Inter_Icon_H":128,"Inter_Screen_H":1280,"Inter_Screen_W":720},
  "R":{"I":false,"D":4,"S":1,"N":1766553600},"A":{"N":1766640000,"Q":12},"E":"",
  "Q":[{"A":0,"R":[]}]})";

TEST_F(TOrvex_InitTest, AFullAnswerIsAppliedEverywhere) {
  ASSERT_TRUE(TOrvex_Init::Parse(kAll));
  EXPECT_EQ(Store()._sessionPeriod(), 45);
  EXPECT_EQ(Store()._domenUrlImage(), "https://pic.example");
  EXPECT_EQ(Store()._domenUrlClick(), "https://click.example");
  EXPECT_EQ(Store()._domenUrlVideo(), "https://video.example");
  EXPECT_EQ(eng::Prefs::GetInt("mk_rewardCountPerDayMax"), 4);
  EXPECT_EQ(eng::Prefs::GetInt("mk_rewardCountShowing24"), 1);
  EXPECT_EQ(eng::Prefs::GetInt("mk_rewardNextShowAvailable"), 1766553600);
  EXPECT_EQ(TRate::_qID(), 12);
  EXPECT_EQ(TRate::_rateAppTimeShowNext(), 1766640000);
  // The comparison fixes the order too: both view sizes, then the rating, then kids mode.
  EXPECT_EQ(calls, std::vector<std::string>(
                       {"banner 90 728 64 100 640.5", "interstitial 128 1280 720", "rating 2", "kids 1"}));
  EXPECT_TRUE(crashes.reports.empty());
}

TEST_F(TOrvex_InitTest, RewardsThenGlobalSettingsThenRateTiming) {
  // Seeds question 7 so the callback can tell the earlier rate timing from the answer's 12: seeing
  // 7 there proves the rate part is applied after the global settings.
  TRate{100, 7}.Apply();
  // When the global settings reach their targets the reward limits are in, the rate timing is not yet.
  std::vector<std::string> seen;
  // Takes the place of the fixture's rating callback. It runs while Parse is still applying the
  // answer, so it can look at what the earlier steps have left.
  GlobalSettingTargets::SetContentRating([&](int32_t) {
    seen.push_back("reward max " + std::to_string(eng::Prefs::GetInt("mk_rewardCountPerDayMax")));
    seen.push_back("session " + std::to_string(Store()._sessionPeriod()));
    seen.push_back("image " + Store()._domenUrlImage());
    seen.push_back("question " + std::to_string(TRate::_qID()));
  });
  ASSERT_TRUE(TOrvex_Init::Parse(kAll));
  EXPECT_EQ(seen, std::vector<std::string>({"reward max 4", "session 45", "image https://pic.example", "question 7"}));
  EXPECT_EQ(TRate::_qID(), 12);
}

// With an error text in E, Parse returns true but skips G, R and A. The values checked are
// therefore those from before any answer: 13 for the session period, -1 for the reward limit and
// the question.
TEST_F(TOrvex_InitTest, AnErrorTextAppliesNothingAndStillCountsAsRead) {
  ASSERT_TRUE(TOrvex_Init::Parse(R"({"E":"x","G":{"SessionPeriod":60,"K":1},"R":{"D":1},"A":{"Q":3}})"));
  EXPECT_EQ(Store()._sessionPeriod(), 13);
  EXPECT_EQ(eng::Prefs::GetInt("mk_rewardCountPerDayMax"), -1);
  EXPECT_EQ(TRate::_qID(), -1);
  EXPECT_TRUE(calls.empty());
}

// A period of 0 is raised to 10. The first answer brings no addresses, and that must not wipe the
// stored ones; in the second only RD carries a new address, so only the click server changes.
TEST_F(TOrvex_InitTest, ASessionPeriodOfZeroStoresTheLeastAndKeepsTheServers) {
  Store()._domenUrlImage("https://old-pic");
  Store()._domenUrlClick("https://old-click");
  Store()._domenUrlVideo("https://old-video");
  ASSERT_TRUE(TOrvex_Init::Parse(R"({"G":{"SessionPeriod":0}})"));
  EXPECT_EQ(Store()._sessionPeriod(), 10);  // 0 would report the session every second
  EXPECT_EQ(Store()._domenUrlImage(), "https://old-pic");
  EXPECT_EQ(Store()._domenUrlClick(), "https://old-click");
  EXPECT_EQ(Store()._domenUrlVideo(), "https://old-video");
  ASSERT_TRUE(TOrvex_Init::Parse(R"({"G":{"SessionPeriod":20,"P":"","RD":"https://new-click"}})"));
  EXPECT_EQ(Store()._domenUrlImage(), "https://old-pic");
  EXPECT_EQ(Store()._domenUrlClick(), "https://new-click");
}

// G, R and A are applied independently, and a missing part keeps what an earlier answer set. The
// answer with R alone moves the reward limit from 4 to 2, calls no target and leaves the question
// at 12.
TEST_F(TOrvex_InitTest, WhatTheAnswerLeavesOutIsNotApplied) {
  ASSERT_TRUE(TOrvex_Init::Parse(kAll));
  calls.clear();
  ASSERT_TRUE(TOrvex_Init::Parse(R"({"Q":[]})"));
  EXPECT_TRUE(calls.empty());  // kids mode and the view sizes stay as the full answer set them
  EXPECT_EQ(Store()._sessionPeriod(), 45);
  EXPECT_EQ(eng::Prefs::GetInt("mk_rewardCountPerDayMax"), 4);
  EXPECT_EQ(TRate::_qID(), 12);
  ASSERT_TRUE(TOrvex_Init::Parse(R"({"R":{"D":2}})"));
  EXPECT_EQ(eng::Prefs::GetInt("mk_rewardCountPerDayMax"), 2);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(TRate::_qID(), 12);
}

// Sizes carry over from answer to answer. The first brings no usable size, so all stay at 1. After
// the full answer, -1 and 0 keep 90 and 728, while 0.5 and 0.001 are above zero and replace 64 and
// 720. Rating and kids mode do not carry over: when G is there without them, they are sent as 0.
TEST_F(TOrvex_InitTest, ASizeNotAboveZeroKeepsTheOneBefore) {
  ASSERT_TRUE(TOrvex_Init::Parse(R"({"G":{"Banner_Screen_H":0}})"));
  ASSERT_TRUE(TOrvex_Init::Parse(kAll));
  ASSERT_TRUE(TOrvex_Init::Parse(
      R"({"G":{"Banner_IO_Screen_H":-1,"Banner_IO_Screen_W":0,"Banner_Icon_H":0.5,"Inter_Screen_W":1e-3}})"));
  EXPECT_EQ(calls, std::vector<std::string>({
                       "banner 1 1 1 1 1",  // the views' own start sizes
                       "interstitial 1 1 1",
                       "rating 0",
                       "kids 0",
                       "banner 90 728 64 100 640.5",
                       "interstitial 128 1280 720",
                       "rating 2",
                       "kids 1",
                       "banner 90 728 0.5 100 640.5",
                       "interstitial 128 1280 0.001",
                       "rating 0",
                       "kids 0",
                   }));
}

// The test is against zero, not against 1, so 2, -1 and INT32_MIN turn kids mode on as well. The
// kids call is the last one of a parse, which is why calls.back() finds it.
TEST_F(TOrvex_InitTest, KidsModeIsAnyNumberButZero) {
  for (auto [k, kids] : std::vector<std::pair<int32_t, int>>{{0, 0}, {1, 1}, {2, 1}, {-1, 1}, {INT32_MIN, 1}}) {
    calls.clear();
    ASSERT_TRUE(TOrvex_Init::Parse(R"({"G":{"K":)" + std::to_string(k) + "}}"));
    EXPECT_EQ(calls.back(), "kids " + std::to_string(kids)) << k;
  }
}

// ResetAll drops the targets registered in SetUp along with the store, so the store alone is
// created again before the parse.
TEST_F(TOrvex_InitTest, WithoutTargetsTheStoreIsStillWritten) {
  SdkSingletons::ResetAll();
  dbLocal::Create();
  ASSERT_TRUE(TOrvex_Init::Parse(kAll));
  EXPECT_EQ(Store()._sessionPeriod(), 45);
  EXPECT_TRUE(calls.empty());
}

struct Refused {
  const char* what;
  std::string json;
  std::string error;
};

// The whole answer is read before any of it is applied: the row with a good SessionPeriod of 99
// and a bad A.Q must leave the period at 13. A refusal makes one log line and no crash report,
// unlike TOrvex_Reward.
TEST_F(TOrvex_InitTest, AnAnswerThatDoesNotReadChangesNothingAndIsNotReported) {
  const std::vector<Refused> cases{
      {"kids mode as a boolean", R"({"G":{"K":true}})", "G.K: expected a 32-bit integer, got boolean"},
      {"a size as text", R"({"G":{"Banner_Screen_W":"640"}})", "G.Banner_Screen_W: expected a float, got string"},
      {"a size beyond a float", R"({"G":{"Inter_Icon_H":1e39}})", "G.Inter_Icon_H: expected a float"},
      {"a session period above 32 bits", R"({"G":{"SessionPeriod":4294967296}})",
       "G.SessionPeriod: expected a 32-bit integer"},
      {"the unused PV as a number", R"({"G":{"PV":2}})", "G.PV: expected a string, got 2"},
      {"ignore as a number", R"({"R":{"I":1}})", "R.I: expected a boolean, got 1"},
      {"a rate time with a fraction", R"({"A":{"N":1.5}})", "A.N: expected a 32-bit integer, got 1.5"},
      {"the error text as a number", R"({"E":0})", "E: expected a string, got 0"},
      {"settings as an array", R"({"G":[]})", "G: expected an object, got array"},
      {"settings as null", R"({"G":null})", "G: expected an object, got null"},
      {"a good G and a bad A", R"({"G":{"SessionPeriod":99},"A":{"Q":"x"}})", "A.Q: expected a 32-bit integer"},
      {"not an object", R"("G")", "not a JSON object"},
      {"the empty text", "", "invalid JSON"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture for each row, so the count of 1 covers this parse only.
    test::LogCapture log;
    EXPECT_FALSE(TOrvex_Init::Parse(c.json));
    EXPECT_EQ(log.Count("TOrvex_Init: " + c.error), 1) << log.text();
    EXPECT_EQ(Store()._sessionPeriod(), 13);
    EXPECT_EQ(eng::Prefs::GetInt("mk_rewardCountPerDayMax"), -1);
    EXPECT_EQ(TRate::_qID(), -1);
    EXPECT_TRUE(calls.empty());
  }
  EXPECT_TRUE(crashes.reports.empty());
}

}  // namespace
