// The size an SVG declares, read from its root element's text.
#include <gtest/gtest.h>

#include "engine/render/SvgSize.h"

namespace {

struct Case {
  const char* svg;
  float width, height;  // 0: no size
};

// Runs the one test body below once for each row of the table at the end.
class SvgSizeTest : public ::testing::TestWithParam<Case> {};

TEST_P(SvgSizeTest, ReadsWhatTheRasteriserReads) {
  const Case& c = GetParam();
  std::string why;
  auto size = eng::SvgSize::Read(c.svg, why);
  // Width alone marks a refusal, so a row that expects a size needs a nonzero width.
  if (c.width == 0) {
    EXPECT_FALSE(size) << c.svg;
    EXPECT_FALSE(why.empty());
    return;
  }
  ASSERT_TRUE(size) << c.svg << ": " << why;
  EXPECT_NEAR(size->width, c.width, 1e-3f) << c.svg;
  EXPECT_NEAR(size->height, c.height, 1e-3f) << c.svg;
}

// Absolute units come out at 96 to the inch: 72pt, 25.4mm and 6pc are each 96. A percentage or a
// zero gives way to the viewBox for that side alone, so width 0 with height 30 and a 40 x 50 box
// reads as 40 x 30. Names must match whole: stroke-width is no width and svgx no root. One side
// without a viewBox, an unclosed tag or an unclosed quote is refused.
INSTANTIATE_TEST_SUITE_P(
    Documents, SvgSizeTest,
    ::testing::Values(
        Case{"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"95.04\" height=\"44\" viewBox=\"0 0 9 9\">", 95.04f,
             44},
        Case{"<?xml version='1.0'?>\n<svg\n  width = '12px'\theight='7'>", 12, 7},
        Case{"<svg width='1in' height='72pt'/>", 96, 96}, Case{"<svg width='25.4mm' height='2.54cm'>", 96, 96},
        Case{"<svg width='6pc' height='10'>", 96, 10},
        Case{"<svg width='100%' height='50%' viewBox='0,0,300,200'>", 300, 200},
        Case{"<svg viewBox='-5 -5 20000 20000'>", 20000, 20000},
        Case{"<svg width='0' height='30' viewBox='0 0 40 50'>", 40, 30},
        Case{"<svg stroke-width='3' xmlns:svgx='x' height='5' width='6'>", 6, 5},
        Case{"<svgx width='3' height='3'><svg width='8' height='9'>", 8, 9},
        Case{"<svg width='100%' height='100%'>", 0, 0}, Case{"<svg width='10'>", 0, 0},
        Case{"<svg width='10' height='10'", 0, 0}, Case{"<svg width='10' height='10>", 0, 0},
        Case{"<svg this is not", 0, 0}, Case{"no markup at all", 0, 0}, Case{"<svg viewBox='0 0 nine 9'>", 0, 0}));

}  // namespace
