// Text metrics: advances, widths by the views' rule, wrapping, and drawing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/RenderFixture.h"
#include "engine/render/Text.h"
#include "engine/render/Utf8.h"

namespace {

class TextMetrics : public test::RenderFixture {
 protected:
  eng::Text* MakeText(const std::string& s) {
    auto* t = Make("Text")->AddComponent<eng::Text>();
    t->text = s;
    t->fontSize = 40;
    t->characterSize = 0.05f;
    return t;
  }
};

TEST_F(TextMetrics, WidthIsTheSumOfAdvancesByTheViewsRule) {
  for (const char* s : {"Hello", "Привет", "Γειά σου", "iiii WWWW"}) {
    eng::Text* t = MakeText(s);
    t->transform().setLocalScale({-2, 1, 1});  // the sign of the scale does not count
    float sum = 0;
    for (char32_t c : eng::DecodeUtf8(s)) {
      float a = t->Advance(c);
      EXPECT_GT(a, 0) << s;
      sum += a;
    }
    EXPECT_FLOAT_EQ(t->LinePixels(s), sum);
    EXPECT_FLOAT_EQ(t->width(), 0.05f * sum * 2 * 0.1f) << s;
  }
  // Wide letters are wider than narrow ones in a proportional font.
  eng::Text* t = MakeText("");
  EXPECT_GT(t->Advance(U'W'), t->Advance(U'i'));
  // A bigger font size, bigger advances.
  float at40 = t->Advance(U'W');
  t->fontSize = 80;
  EXPECT_NEAR(t->Advance(U'W'), 2 * at40, 2);
}

TEST_F(TextMetrics, ACharacterNoFontHasAddsNothing) {
  eng::Text* t = MakeText("");
  EXPECT_EQ(t->Advance(U'\uE000'), 0);  // private use: in no font
  EXPECT_FLOAT_EQ(t->LinePixels("ab\uE000c"), t->LinePixels("abc"));
}

TEST_F(TextMetrics, TheWidestLineGivesTheWidth) {
  eng::Text* t = MakeText("ab\nabcdef\nabc");
  EXPECT_EQ(t->Lines().size(), 3u);
  EXPECT_FLOAT_EQ(t->width(), t->LinePixels("abcdef") * 0.05f * 0.1f);
}

TEST_F(TextMetrics, WrappedBlockBreaksAtSpacesAndReportsItsHeight) {
  eng::Text* t = MakeText("one two three four five six seven eight nine ten");
  float oneLine = t->height();
  EXPECT_GT(oneLine, 0);
  t->wrapWidth = t->width() / 3;
  auto lines = t->Lines();
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (const auto& l : lines) {
    EXPECT_LE(t->LinePixels(l) * 0.05f * 0.1f, t->wrapWidth + 1e-5f) << l;
    EXPECT_NE(l.front(), ' ');
    joined += (joined.empty() ? "" : " ") + l;
  }
  EXPECT_EQ(joined, t->text);  // nothing lost or doubled
  EXPECT_NEAR(t->height(), oneLine * float(lines.size()), 1e-5f);
  t->lineSpacing = 1.5f;
  EXPECT_NEAR(t->height(), 1.5f * oneLine * float(lines.size()), 1e-5f);
  // A word longer than the width keeps a line of its own.
  t->text = "a incomprehensibilities b";
  t->wrapWidth = t->LinePixels("incompre") * 0.005f;
  EXPECT_EQ(t->Lines(), (std::vector<std::string>{"a", "incomprehensibilities", "b"}));
}

TEST_F(TextMetrics, DrawsInItsColourAroundItsAnchor) {
  eng::Text* t = MakeText("HHHH");
  t->color = {0, 1, 0, 1};
  t->anchor = eng::TextAnchor::MiddleLeft;
  Draw();
  // Every green pixel lies right of the anchor and within the measured width.
  float right = 640 + t->width() * 360;
  int green = 0;
  for (int x = 600; x < 1000; ++x)
    for (int y = 300; y < 420; ++y)
      if ((At(x, y) & 0xFF00) > 0x8000) {
        ++green;
        EXPECT_GE(x, 640);
        EXPECT_LE(x, right + 2);
      }
  EXPECT_GT(green, 100);
}

// Arabic joins and runs right to left, Thai stacks its marks: both are shaped
// whole, and what is drawn stays inside what is measured, which it fills.
TEST_F(TextMetrics, ShapedAndCjkTextsDrawInsideTheirMeasuredWidthAndFillIt) {
  for (const char* s :
       {"هل تريد الخروج من اللعبة؟", "คนไข้จะรอให้คุณกลับมา", "ゲームを終了しますか？", "게임을 종료할까요?"}) {
    eng::Text* t = MakeText(s);
    t->fontSize = 20;  // the line fits the screen
    t->color = {0, 1, 0, 1};
    t->anchor = eng::TextAnchor::MiddleLeft;
    ASSERT_GT(t->width(), 0.3f) << s << ": every character has a face";
    Draw();
    float right = 640 + t->width() * 360;
    int green = 0, rightmost = 0;
    for (int x = 600; x < 1280; ++x)
      for (int y = 300; y < 420; ++y)
        if ((At(x, y) & 0xFF00) > 0x8000) {
          ++green;
          rightmost = std::max(rightmost, x);
          EXPECT_GE(x, 640) << s;
          EXPECT_LE(x, right + 2) << s;
        }
    EXPECT_GT(green, 100) << s;
    EXPECT_GT(float(rightmost), 640 + 0.9f * (right - 640)) << s << ": the measure is not too wide";
    t->gameObject().SetActive(false);
  }
}

TEST_F(TextMetrics, AnArabicPhraseMeasuresJoinedNotAsItsIsolatedLetters) {
  eng::Text* t = MakeText("سينتظر المرضى");
  float isolated = 0;
  for (char32_t c : eng::DecodeUtf8(t->text)) isolated += t->Advance(c);
  EXPECT_GT(t->LinePixels(t->text), 0);
  EXPECT_NE(t->LinePixels(t->text), isolated);
}

TEST(Utf8, DecodesAndEncodesAndSurvivesBrokenBytes) {
  EXPECT_EQ(eng::DecodeUtf8("aπЖ中😀"), U"aπЖ中😀");
  EXPECT_EQ(eng::EncodeUtf8(U"aπЖ中😀"), "aπЖ中😀");
  EXPECT_EQ(eng::DecodeUtf8("a\xff"
                            "b\xe4"),
            U"a\uFFFDb\uFFFD");
}

}  // namespace
