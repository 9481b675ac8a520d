/*
 * Draws polylines offscreen and samples single pixels on and just beside them, in world space and
 * in the object's own space, at 360 pixels per unit around (640, 360).
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/RenderFixture.h"

namespace {

class Lines : public test::RenderFixture {};

TEST_F(Lines, APolylineHasItsWidthAndColourThroughItsPoints) {
  auto* line = Make("Line")->AddComponent<eng::LineRenderer>();
  line->positions = {{-1, 0, 0}, {1, 0, 0}, {1, 0.5f, 0}};
  line->width = 0.1f;  // 36 pixels
  line->color = {0, 1, 0, 1};
  Draw();
  EXPECT_EQ(At(640, 360), test::kGreen);
  // Half the width is 18 pixels, so 16 off the centre line is inside and 21 is outside.
  EXPECT_EQ(At(640, 360 - 16), test::kGreen);
  EXPECT_EQ(At(640, 360 + 16), test::kGreen);
  EXPECT_EQ(At(640, 360 - 21), test::kBlack);
  EXPECT_EQ(At(640, 360 + 21), test::kBlack);
  EXPECT_EQ(At(640 + 360, 360 - 150), test::kGreen);  // the upward leg
  EXPECT_EQ(At(640 + 385, 360 - 150), test::kBlack);
  EXPECT_EQ(At(640 - 380, 360), test::kBlack);  // nothing past the first point
  // The joint is filled: no notch at the outer corner's side.
  EXPECT_EQ(At(640 + 360 + 12, 360 + 8), test::kGreen);
}

TEST_F(Lines, LocalPointsFollowTheObject) {
  auto* line = Make("Line")->AddComponent<eng::LineRenderer>();
  line->positions = {{0, 0, 0}, {0.5f, 0, 0}};
  line->useWorldSpace = false;
  line->width = 0.05f;
  line->color = {1, 0, 0, 1};
  line->transform().setPosition({0, 0.5f, 0});
  line->transform().setLocalEulerAngles({0, 0, 90});
  Draw();
  // The turn takes local (0.5, 0) to (0, 0.5); this samples its middle, and the next line samples
  // where an unturned line would lie.
  EXPECT_EQ(At(640, 360 - 180 - 90), test::kRed);  // from y 0.5 up to 1.0
  EXPECT_EQ(At(640 + 90, 360 - 180), test::kBlack);
}

}  // namespace
