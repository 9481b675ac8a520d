#include <gtest/gtest.h>

#include "sdk/Net/Records/TRate.h"
#include "sdk/SdkFixture.h"

namespace {

using TRateTest = test::SdkFixture;

TEST_F(TRateTest, BeforeAnyAnswerTheOfferMayShowAndThereIsNoQuestion) {
  EXPECT_TRUE(TRate::IsRateShow());
  EXPECT_EQ(TRate::_qID(), -1);
  EXPECT_EQ(TRate::_rateAppTimeShowNext(), -1);
}

TEST_F(TRateTest, TheOfferWaitsUntilTheSentSecondHasPassed) {
  TRate::Parse(R"({"N":)" + std::to_string(kNow + 2) + R"(,"Q":31})");
  EXPECT_EQ(TRate::_qID(), 31);
  EXPECT_FALSE(TRate::IsRateShow());
  nowMs += 2000;  // the very second: not yet
  EXPECT_FALSE(TRate::IsRateShow());
  nowMs += 1000;
  EXPECT_TRUE(TRate::IsRateShow());
  EXPECT_TRUE(crashes.reports.empty());
}

TEST_F(TRateTest, AnAnswerWithoutMembersGoesBackToTheStart) {
  TRate::Parse(R"({"N":2000000000,"Q":4})");
  TRate::Parse("{}");
  EXPECT_EQ(TRate::_qID(), -1);
  EXPECT_TRUE(TRate::IsRateShow());
}

TEST_F(TRateTest, EachRunStartsAgainAtMinusOne) {
  TRate::Parse(R"({"N":2000000000,"Q":4})");
  Reopen();
  EXPECT_EQ(TRate::_qID(), -1);
  EXPECT_TRUE(TRate::IsRateShow());
}

TEST_F(TRateTest, AFailedRequestOrABadAnswerIsReportedAndChangesNothing) {
  TRate::Parse(R"({"N":5,"Q":4})");
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "invalid JSON"},  // the empty text of a failed request
      {R"({"Q":"4"})", "Q: expected a 32-bit integer, got string"},
      {R"({"N":1e3})", "N: expected a 32-bit integer"},
      {"null", "not a JSON object, got null"},
  };
  for (const auto& [json, error] : cases) {
    crashes.reports.clear();
    TRate::Parse(json);
    EXPECT_EQ(TRate::_qID(), 4) << json;
    EXPECT_EQ(TRate::_rateAppTimeShowNext(), 5) << json;
    SCOPED_TRACE(json);
    ExpectOneError("TRate.Parse 401", error);
  }
}

}  // namespace
