// The languages and legal screens drawn into an offscreen surface at three sizes
// in three scripts. With TZ_SHOTS set to a folder the pictures are kept there
// (languages-<w>x<h>-<lang>.png, legal-<w>x<h>-<lang>.png) for a person to look at.

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/TambroConfig.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/Common/ButtonTextLine.h"
#include "sdk/Views/Screens/LanguagesButton.h"
#include "sdk/Views/Screens/PageFixture.h"
#include "sdk/Views/Screens/ViewLanguages.h"
#include "sdk/Views/Screens/ViewLegal.h"
#include "sdk/Views/Screens/ViewLegalBody.h"

namespace test {
namespace {

// One run of the suite: the surface size in pixels, the language id given to Locales, and the tag
// that ends both the test's name and its picture's file name.
struct Shot {
  int w, h;
  int32_t language;
  const char* tag;
};

class PagesDrawnTest : public PageFixture, public ::testing::WithParamInterface<Shot> {
 protected:
  void SetUp() override {
    // The size is set before PageFixture::SetUp because that call builds the views; the surface
    // made afterwards has the same size, so ScreenOf's results can be used as its pixel
    // coordinates.
    screenWidth = GetParam().w;
    screenHeight = GetParam().h;
    PageFixture::SetUp();
    screen = std::make_unique<eng::Offscreen>(screenWidth, screenHeight);
    ASSERT_TRUE(screen->ok());
    Locales::_this()->SetLanguageActive(GetParam().language);
    // The active language is chosen first, then the views are told to take it up, and two frames
    // pass before anything is drawn.
    TambroViews::_this()->SetLanguage();
    Steps(2);
  }
  void TearDown() override {
    screen.reset();
    PageFixture::TearDown();
  }
  // PixelAt reads what was last drawn, so a test must call this again after anything on screen has
  // moved.
  void Draw(const std::string& page) {
    eng::RenderPass::DrawFrame();
    if (const char* dir = std::getenv("TZ_SHOTS"))
      eng::Graphics::SavePng(std::string(dir) + "/" + page + "-" + std::to_string(GetParam().w) + "x" +
                             std::to_string(GetParam().h) + "-" + GetParam().tag + ".png");
  }
  uint32_t PixelAt(eng::Vec3 world) const {
    eng::Vec2 px = ScreenOf(world);
    return screen->Pixel(int(px.x), int(px.y));
  }
  // Clamps and rounds each channel to 0..255 and forces alpha to opaque, so {0.149, 0.49, 0.91}
  // becomes 0xFF267DE8.
  static uint32_t Argb(eng::Color c) {
    auto b = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return 0xFF000000u | b(c.r) << 16 | b(c.g) << 8 | b(c.b);
  }
  // Allows a difference of 6 in each of blue, green and red, and ignores alpha.
  static bool Near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
      if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 6) return false;
    return true;
  }
  std::unique_ptr<eng::Offscreen> screen;
};

TEST_P(PagesDrawnTest, EveryButtonOnTheLanguagesScreenShowsItsColour) {
  ViewLanguages* view = layer->mc_viewLanguages;
  ViewLanguages::_this()->Show(nullptr, nullptr);
  SettleFade();
  Draw("languages");
  TambroViews* root = TambroViews::_this();
  float scale = view->mh_transListButtonsLanguages->lossyScale().x;
  int seen = 0;
  for (LanguagesButton* b : view->ml_buttonLanguageItems) {
    // The background beside the name's end, on the right of the button.
    eng::Vec3 c = Centre(*b);
    // kWidth is in the button's own units, hence the scale; the point lies 0.02 of those units
    // inside the right edge.
    eng::Vec3 p{c.x + (LanguagesButton::kWidth / 2 - 0.02f) * scale, c.y, c.z};
    float fromTop = root->transform().position().y + 1 - c.y;
    // The screen reaches 1 unit above and below the root's centre. Buttons under or close to the
    // header, or within 0.05 of the bottom, are skipped because their sample point may be covered
    // or cut off.
    if (fromTop < view->mh_boxHeader->size().y + 0.1f || c.y < root->transform().position().y - 0.95f) continue;
    bool active = b == view->mc_buttonLanguageActive;
    eng::Color want = active ? root->GetButtonColorActive() : root->GetButtonColorDisabled();
    EXPECT_TRUE(Near(PixelAt(p), Argb(want))) << b->_languageID() << std::hex << " " << PixelAt(p);
    ++seen;
  }
  // Guards against a pass in which the loop skipped nearly every button and compared no colours.
  EXPECT_GE(seen, 6);
}

TEST_P(PagesDrawnTest, TheLegalTextIsDrawnInItsColumnAndNothingBesideIt) {
  TambroConfig config;
  config.centre.m_urlYourSite = "https://toothyzoo.example";
  TambroConfig::Use(config);
  ViewLegal* view = layer->mc_viewLegal;
  ViewLegal::_this()->Show(EButton::_PRIVACY_POLICY, nullptr, nullptr);
  SettleFade();
  Draw("legal");
  const ViewLegalBody& body = *view->mh_textBody;
  float width = 0.84f * TambroViews::_this()->_screenFullSize().x;
  eng::Vec3 c = TambroViews::_this()->transform().position();
  uint32_t backdrop = Argb({0.96f, 0.97f, 1, 1});
  int ink = 0, outside = 0;
  // Samples a grid 0.01 apart, from 0.5 above the centre to 0.9 below it. Points in the column
  // that differ from the backdrop count as ink, and each row adds one probe on either side of the
  // column.
  for (float y = c.y + 0.5f; y > c.y - 0.9f; y -= 0.01f) {
    for (float x = -width / 2; x < width / 2; x += 0.01f) ink += !Near(PixelAt({c.x + x, y, c.z}), backdrop);
    // Glyphs are drawn at the size they show on screen, whose hinted advances may run a pixel or so a line wider.
    float margin = width / 2 + 0.04f;
    // The probes stand 0.04 outside the column, about 14 pixels at a height of 720, which leaves
    // room for the slightly wider lines.
    outside += !Near(PixelAt({c.x - margin, y, c.z}), backdrop);
    outside += !Near(PixelAt({c.x + margin, y, c.z}), backdrop);
  }
  EXPECT_GT(ink, 500) << "the lines in view are drawn";
  EXPECT_EQ(outside, 0) << "no text beside the column";
  // The view is 2 units high, so a line height of 0.07 would allow 29 + 2 = 31 texts. Text objects
  // must be made for the lines in view, not for the whole document.
  EXPECT_LE(body.lineTexts(), size_t(std::ceil(2 / body.lineHeight())) + 2);
  // At the end, the link's underline in the link's colour.
  ASSERT_TRUE(ScrollIntoView(*view->mh_textBodyLink));
  // Scrolling moved the page, so it is drawn again before the underline's pixel is read.
  Draw("legal-end");
  TambroConfig::Use(TambroConfig{});
  eng::Vec3 underline = view->mh_textBodyLink->mh_spRen->transform().position();
  EXPECT_TRUE(Near(PixelAt(underline), Argb({0.149f, 0.49f, 0.91f, 1}))) << std::hex << PixelAt(underline);
}

// Three sizes by three languages give nine runs of each test, named like 1280x720_en.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PagesDrawnTest,
    ::testing::Values(Shot{1280, 720, 10, "en"}, Shot{1280, 720, 1, "ar"}, Shot{1280, 720, 22, "ja"},
                      Shot{1024, 768, 10, "en"}, Shot{1024, 768, 1, "ar"}, Shot{1024, 768, 22, "ja"},
                      Shot{720, 1280, 10, "en"}, Shot{720, 1280, 1, "ar"}, Shot{720, 1280, 22, "ja"}),
    [](const auto& p) { return std::to_string(p.param.w) + "x" + std::to_string(p.param.h) + "_" + p.param.tag; });

}  // namespace
}  // namespace test
