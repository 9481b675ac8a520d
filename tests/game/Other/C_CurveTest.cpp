/*
 * Checks where the curve builders put their keys, by reading keys or evaluating at chosen times.
 */
#include <gtest/gtest.h>

#include "game/Other/C_Curve.h"

namespace {

TEST(C_CurveTest, BuildersPlaceTheirKeys) {
  auto two = C_Curve::f_GetCurve(3, 7);
  EXPECT_FLOAT_EQ(two.Evaluate(0), 3);
  EXPECT_FLOAT_EQ(two.Evaluate(1), 7);

  auto three = C_Curve::f_GetCurve(1, 0.9f, 1, 0.5f);
  ASSERT_EQ(three.keys().size(), 3u);
  EXPECT_FLOAT_EQ(three.Evaluate(0.5f), 0.9f);

  // The scale overshoots to 1.1 at 0.7 before it settles at 1.
  auto pop = C_Curve::f_GetActivScale();
  EXPECT_FLOAT_EQ(pop.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(pop.Evaluate(0.7f), 1.1f);
  EXPECT_FLOAT_EQ(pop.Evaluate(1), 1);
}

TEST(C_CurveTest, ArrayBuilderSpacesKeysEvenlyInSinglePrecision) {
  auto c = C_Curve::f_GetCurve(std::vector<float>{1, 1.1f, 0.9f, 1});
  ASSERT_EQ(c.keys().size(), 4u);
  float third = 1.0f / 3.0f;
  // Compared exactly: times are summed step by step, and a product such as 2 * third is not
  // assumed to round alike.
  EXPECT_EQ(c.keys()[1].time, third);
  EXPECT_EQ(c.keys()[2].time, third + third);
  EXPECT_EQ(c.keys()[3].time, third + third + third);  // about 1, summed as floats
  EXPECT_NEAR(c.keys()[3].time, 1.0f, 1e-6f);

  // A single value has no spacing, as 1 / (n - 1) would divide by zero.
  auto one = C_Curve::f_GetCurve(std::vector<float>{5});
  ASSERT_EQ(one.keys().size(), 1u);
  EXPECT_EQ(one.keys()[0].time, 0);
  EXPECT_FLOAT_EQ(one.Evaluate(0.6f), 5);
  EXPECT_TRUE(C_Curve::f_GetCurve(std::vector<float>{}).empty());
}

}  // namespace
