/*
 * Checks the waits RetryBackoff gives after each failure: the first is exact, later ones are
 * spread by the seed between half and all of a doubling value up to a cap, and a success starts
 * the series again.
 */
#include <gtest/gtest.h>

#include <set>

#include "sdk/Net/RetryBackoff.h"

namespace {

TEST(RetryBackoffTest, FirstWaitIsFixedThenDoublesWithinJitterUpToTheCap) {
  RetryBackoff backoff(8.9f, 1);
  EXPECT_FLOAT_EQ(backoff.Failed(), 8.9f);
  float full = 8.9f;
  for (int n = 2; n <= 12; ++n) {
    // The value doubles from 8.9 to 17.8, so the second wait must lie between those two.
    full = std::min(full * 2, RetryBackoff::kCapSeconds);
    float wait = backoff.Failed();
    EXPECT_GE(wait, full / 2) << "failure " << n;
    EXPECT_LE(wait, full) << "failure " << n;
  }
  EXPECT_EQ(backoff.failures(), 12);
}

TEST(RetryBackoffTest, SuccessStartsAgainAtTheFirstWait) {
  RetryBackoff backoff(8.9f, 2);
  for (int i = 0; i < 5; ++i) backoff.Failed();
  backoff.Succeeded();
  EXPECT_FLOAT_EQ(backoff.Failed(), 8.9f);
}

TEST(RetryBackoffTest, DevicesWithOtherSeedsDoNotRetryInStep) {
  std::set<float> waits;
  for (uint64_t seed = 0; seed < 20; ++seed) {
    RetryBackoff backoff(8.9f, seed);
    for (int i = 0; i < 7; ++i) backoff.Failed();
    waits.insert(backoff.Failed());
  }
  // Leaves room for a chance match or two among the 20 seeds.
  EXPECT_GE(waits.size(), 18u);
}

}  // namespace
