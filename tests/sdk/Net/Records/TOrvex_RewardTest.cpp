#include <gtest/gtest.h>

#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/Records/TOrvex_Reward.h"
#include "sdk/SdkFixture.h"

namespace {

class TOrvex_RewardTest : public test::SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    dbLocal::Create();
    dbLocal::_this()->SetRewardData(3, 1, kNow);
  }
  // Reads the prefs directly, in the order D, S, N of the answer, rather than asking the store.
  std::vector<int> Stored() {
    return {eng::Prefs::GetInt("mk_rewardCountPerDayMax"), eng::Prefs::GetInt("mk_rewardCountShowing24"),
            eng::Prefs::GetInt("mk_rewardNextShowAvailable")};
  }
};

TEST_F(TOrvex_RewardTest, AnAnswerSetsAllThreeTogether) {
  TOrvex_Reward::Parse(R"({"I":false,"D":5,"S":2,"N":1766560000,"X":"ignored"})");
  EXPECT_EQ(Stored(), std::vector<int>({5, 2, 1766560000}));
  TOrvex_Reward::Parse(R"({"D":-1})");  // what is left out is 0
  EXPECT_EQ(Stored(), std::vector<int>({-1, 0, 0}));
  EXPECT_TRUE(crashes.reports.empty());
}

TEST_F(TOrvex_RewardTest, AnIgnoredAnswerChangesNothing) {
  TOrvex_Reward::Parse(R"({"I":true,"D":5,"S":2,"N":1})");
  EXPECT_EQ(Stored(), std::vector<int>({3, 1, kNow}));
  EXPECT_TRUE(crashes.reports.empty());
}

// The row with a null S beside a good D shows that no member gets through alone: D stays 3, not 5.
TEST_F(TOrvex_RewardTest, AnAnswerThatDoesNotReadIsReportedAndChangesNothing) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"D":"5"})", "D: expected a 32-bit integer, got string"},
      {R"({"I":"true"})", "I: expected a boolean, got string"},
      {R"({"N":2147483648})", "N: expected a 32-bit integer, got 2147483648"},
      {R"({"S":null,"D":5})", "S: expected a 32-bit integer, got null"},
      {"", "invalid JSON"},
      {"[1]", "not a JSON object, got array"},
  };
  for (const auto& [json, error] : cases) {
    crashes.reports.clear();
    TOrvex_Reward::Parse(json);
    EXPECT_EQ(Stored(), std::vector<int>({3, 1, kNow})) << json;
    SCOPED_TRACE(json);
    ExpectOneError("TOrvex_Reward.Parse 401", error);
  }
}

}  // namespace
