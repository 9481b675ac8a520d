// Reading sprite sidecars from their text.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"

namespace {

TEST(SpriteSidecar, FieldsAreReadAndMissingOnesKeepTheirDefaults) {
  std::string error;
  auto side = eng::SpriteSidecar::Parse(R"({"pivot":[0.25,1],"border":[1,2,3,4]})", error);
  ASSERT_TRUE(side) << error;
  EXPECT_EQ(side->pivot, (eng::Vec2{0.25f, 1}));
  // The text gives no ppu, so the default of 100 stands.
  EXPECT_FLOAT_EQ(side->ppu, 100);
  EXPECT_FLOAT_EQ(side->border.left, 1);
  // The border's first number is the left edge and its fourth the top.
  EXPECT_FLOAT_EQ(side->border.top, 4);
  // Each parse starts from the defaults: the pivot 0.25, 1 read above must not carry over into
  // this result.
  side = eng::SpriteSidecar::Parse(R"({"ppu":360})", error);
  ASSERT_TRUE(side) << error;
  EXPECT_FLOAT_EQ(side->ppu, 360);
  EXPECT_EQ(side->pivot, (eng::Vec2{0.5f, 0.5f}));
}

TEST(SpriteSidecar, BrokenSidecarsAreRefusedWithAReason) {
  for (const char* text : {"{ broken", R"({"ppu":0})", R"({"ppu":-5})", R"({"ppu":"big"})", R"({"pivot":[0.5]})",
                           R"({"pivot":"middle"})", R"({"border":[1,2,3]})", R"({"border":[1,2,3,null]})"}) {
    // Fresh for each text, so a reason left by the one before cannot satisfy the check below.
    std::string error;
    EXPECT_FALSE(eng::SpriteSidecar::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
