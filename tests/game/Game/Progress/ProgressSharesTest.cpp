// What the bar counts of a turn: each problem's work up to its share, the rest
// when it is solved, so the turn ends at exactly 1 whatever rate its work moves
// the bar by.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Progress/ProgressShares.h"

namespace {

class Problem : public C_Problem {
 public:
  using C_Problem::f_Work;
  void f_SetUsedProblem() override {}
  void f_Work() override {}
  std::string f_ClassName() const override { return "Problem"; }
};

constexpr float kDt = 1.0f / 60.0f;

// A kind of work: what one frame at `t` seconds of contact gives the bar with
// `n` problems in the turn, and how long the contact lasts until solved.
struct Work {
  const char* name;
  int problems;
  std::function<float(float t, int n)> frame;
  float seconds;
};

void PrintTo(const Work& w, std::ostream* os) { *os << w.name; }

class ProgressSharesWork : public ::testing::TestWithParam<Work> {};

TEST_P(ProgressSharesWork, EachProblemFillsItsShareOnceAndTheTurnEndsAtOne) {
  const Work& w = GetParam();
  std::vector<Problem> problems(static_cast<size_t>(w.problems));
  std::vector<C_Problem*> list;
  for (Problem& p : problems) list.push_back(&p);
  ProgressShares shares;
  shares.Start(list);
  const float share = 1.0f / static_cast<float>(w.problems);
  ASSERT_FLOAT_EQ(shares.Share(), share);
  for (int k = 0; k < w.problems; ++k) {
    for (float t = 0; t < w.seconds; t += kDt) shares.Count(list[k], w.frame(t, w.problems));
    EXPECT_LE(shares.Fill(), share * static_cast<float>(k + 1) + 1e-6f) << "work stays within its share";
    EXPECT_FALSE(shares.Complete());
    problems[k].m_done = true;
    ASSERT_TRUE(shares.Solve(list[k]).has_value());
    EXPECT_NEAR(shares.Fill(), share * static_cast<float>(k + 1), 1e-5f);
  }
  EXPECT_TRUE(shares.Complete());
  EXPECT_EQ(shares.Fill(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ProgressSharesWork,
    ::testing::Values(
        // The tube and the polishing tool: 0.15 per second whatever the count, for 3.33 s.
        Work{"Growing", 1, [](float, int) { return 0.15f * kDt; }, 1.0f / 0.3f},
        Work{"GrowingPair", 2, [](float, int) { return 0.15f * kDt; }, 1.0f / 0.3f},
        // The cut: frame time x a / N with a rising at 0.3 per second: 1.67 shares.
        Work{"Cut", 1, [](float secs, int n) { return kDt * 0.3f * secs / static_cast<float>(n); }, 1.0f / 0.3f},
        // Fading: frame time x (1 - a) / N while alpha falls from 1 to 0.2.
        Work{"Fading", 3, [](float secs, int n) { return kDt * 0.3f * secs / static_cast<float>(n); }, 0.8f / 0.3f},
        // Solved at once, without work.
        Work{"Instant", 4, [](float, int) { return 0.0f; }, 0.0f}),
    [](const ::testing::TestParamInfo<Work>& kind) { return std::string(kind.param.name); });

TEST(ProgressShares, ASecondSolveAStrangerAndNegativeWorkCountNothing) {
  Problem a, b, stranger;
  ProgressShares shares;
  shares.Start({&a, nullptr, &b});
  EXPECT_FLOAT_EQ(shares.Share(), 0.5f) << "null entries are no problems";
  EXPECT_EQ(shares.Count(&a, -0.3f), 0.0f);
  EXPECT_EQ(shares.Count(&stranger, 0.3f), 0.0f);
  EXPECT_FALSE(shares.Solve(&stranger).has_value());
  EXPECT_FLOAT_EQ(shares.Count(&a, 0.2f), 0.2f);
  EXPECT_FLOAT_EQ(shares.Count(&a, 0.5f), 0.3f) << "up to the share";
  EXPECT_FLOAT_EQ(*shares.Solve(&a), 0.0f);
  EXPECT_FALSE(shares.Solve(&a).has_value()) << "solved once";
  EXPECT_EQ(shares.Count(&a, 0.1f), 0.0f);
  EXPECT_FLOAT_EQ(*shares.Solve(&b), 0.5f);
  EXPECT_TRUE(shares.Complete());
}

TEST(ProgressShares, ProblemsSolvedBeforeTheTurnCountInFull) {
  Problem a, b;
  a.m_done = true;
  ProgressShares shares;
  shares.Start({&a, &b});
  EXPECT_FLOAT_EQ(shares.Fill(), 0.5f);
  EXPECT_FALSE(shares.Solve(&a).has_value());
  EXPECT_FALSE(shares.Complete());
  shares.Start({});
  EXPECT_EQ(shares.Fill(), 0.0f);
  EXPECT_EQ(shares.Share(), 0.0f);
  EXPECT_FALSE(shares.Complete()) << "a turn without problems is never full";
}

}  // namespace
