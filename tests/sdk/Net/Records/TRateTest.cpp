/*
 * Checks when the rate dialog may be offered, which TRate decides from the time and question of
 * the last answer and from whether the dialog has shown since. Answers come through TRate::Parse
 * or as the A part of TOrvex_Init. The tests move the fixture's clock nowMs instead of waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/Net/Records/TOrvex_Init.h"
#include "sdk/Net/Records/TRate.h"
#include "sdk/SdkFixture.h"

namespace {

using TRateTest = test::SdkFixture;

TEST_F(TRateTest, BeforeAnyAnswerTheOfferMayShowAndThereIsNoQuestion) {
  EXPECT_TRUE(TRate::IsRateShow());
  EXPECT_EQ(TRate::_qID(), -1);
  EXPECT_EQ(TRate::_rateAppTimeShowNext(), -1);
}

// The comparison is strict: with N two seconds ahead, the offer is still closed after 2000 ms and
// open after 3000.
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

// {} reads, so it counts as a new answer and puts the question back to -1, whereas an empty text
// is refused and keeps the old one.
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
  // Uses 5 and 4 instead of the starting -1, so a refusal that reset the values would show.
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

// Each row closes the window with Shown, does one thing and asks again. Of the answers, only one
// that reads, carries rate timing and has a time already past opens it.
TEST_F(TRateTest, OnceTheDialogHasShownOnlyTheBackendsNextAnswerOpensTheWindowAgain) {
  const std::string past = std::to_string(kNow - 5), ahead = std::to_string(kNow + 60);
  struct Case {
    const char* what;
    std::function<void()> after;
    bool open;
  };
  const std::vector<Case> cases{
      {"nothing since", [] {}, false},
      {"a failed report", [] { TRate::Parse(""); }, false},
      {"an init answer without rate timing", [] { TOrvex_Init::Parse(R"({"Q":[]})"); }, false},
      {"a report answer whose time has passed", [&] { TRate::Parse(R"({"N":)" + past + R"(,"Q":3})"); }, true},
      {"a report answer of a later time", [&] { TRate::Parse(R"({"N":)" + ahead + R"(,"Q":3})"); }, false},
      {"an init answer whose time has passed", [&] { TOrvex_Init::Parse(R"({"A":{"N":)" + past + R"(,"Q":2}})"); },
       true},
      {"the next run", [this] { Reopen(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // TRate keeps its state between rows, so without this reset the window would still be closed
    // by the row before.
    SdkSingletons::ResetAll();
    ASSERT_TRUE(TRate::IsRateShow());
    TRate::Shown();
    EXPECT_FALSE(TRate::IsRateShow()) << "the window stayed open after the dialog showed";
    c.after();
    EXPECT_EQ(TRate::IsRateShow(), c.open);
  }
}

TEST_F(TRateTest, AfterTheDialogAndALaterAnswerTheWindowOpensWhenThatTimeHasPassed) {
  TRate::Shown();
  TRate::Parse(R"({"N":)" + std::to_string(kNow + 2) + R"(,"Q":31})");
  EXPECT_FALSE(TRate::IsRateShow());
  nowMs += 3000;
  EXPECT_TRUE(TRate::IsRateShow());
  // The second showing uses up the time that had passed, so even an hour more must not open the
  // window.
  TRate::Shown();
  nowMs += 3600 * 1000;
  EXPECT_FALSE(TRate::IsRateShow()) << "time alone reopened the window after the dialog showed";
}

}  // namespace
