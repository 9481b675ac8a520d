/*
 * Checks how the views root is created, when it lays its parts out again, and how text width is
 * measured. Creation and orientation reports are queued, so a test asks, steps frames and only
 * then looks; a layout is recognised by a replaced sprite. A layout remakes the shared sprites
 * before the fader and the full-screen layer take them, and their sizes follow the screen's
 * aspect. The layer keeps its blockers up until its last holder has gone. The text tests need no
 * root and compare measured widths with a formula of their own.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/ViewAppQuitTry.h"
#include "sdk/Views/SdkFader.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/Views/ViewsFixture.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {
namespace {

class TambroViewsTest : public ViewsFixture {
 protected:
  // Every layout makes new sprites: a changed sprite tells that one ran.
  const void* LayoutStamp() const { return ViewResources::_this()->_rect_180_angle_0_pivol_center().get(); }
  // Usable only after the root has been built; until then _this() is null.
  ViewsFullScreens* Layer() const { return TambroViews::_this()->mc_viewsFullScreens; }
};

TEST_F(TambroViewsTest, CreateBuildsTheRootAtItsPlaceAndAnswersOnceItStands) {
  bool done = false;
  // Starts at -1 so that the expected 0 can only have been read inside the callback.
  eng::Vec2 sizeAtDone{-1, -1};
  TambroViews::Create([&] {
    done = true;
    sizeAtDone = TambroViews::_this()->_screenFullSize();
  });
  EXPECT_FALSE(done) << "creation is queued for the next frame";
  EXPECT_EQ(TambroViews::_this(), nullptr);
  // This one frame builds the root, calls back and lays out: the sizes checked below are already
  // those of the layout.
  Step();
  ASSERT_TRUE(done);
  EXPECT_EQ(sizeAtDone, (eng::Vec2{0, 0})) << "on done comes before the first layout";
  TambroViews* root = TambroViews::_this();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform().position(), (eng::Vec3{20, 20, -20}));
  EXPECT_TRUE(root->gameObject().keptOnLoad());
  EXPECT_FALSE(root->_camera()->clear);
  EXPECT_NE(Locales::_this(), nullptr);
  // The height of 2 units times the aspect: 2 * 1280 / 720 is about 3.56, which puts the left edge
  // near -1.78.
  EXPECT_NEAR(root->_screenFullSize().x, 2 * 1280.0f / 720.0f, 1e-4f);
  EXPECT_FLOAT_EQ(root->_screenFullSize().y, 2);
  EXPECT_FLOAT_EQ(root->_xLeft(), -root->_screenFullSize().x / 2);

  bool again = false;
  TambroViews::Create([&again] { again = true; });
  EXPECT_TRUE(again) << "a root exists: at once";
  EXPECT_TRUE(errors.empty()) << errors.text();
}

// A run of orientation codes, starting from 3. The stored code can change without a layout: 1 and
// then 2 give one layout, yet 2 is what stays stored.
struct OrientationCase {
  std::vector<int> reports;
  int layouts;  // after the first one
  int stored;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct.
void PrintTo(const OrientationCase& c, std::ostream* o) {
  *o << "reports";
  for (int code : c.reports) *o << " " << code;
}

class OrientationCodes : public TambroViewsTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(OrientationCodes, LayOutOnlyOnAChangeOfFamily) {
  const OrientationCase& c = GetParam();
  TambroViews* root = BuildViews();
  ASSERT_EQ(TambroViews::_eScreenOrientation(), 3);
  int layouts = 0;
  for (int code : c.reports) {
    // Read afresh for each report, so a layout is counted in the frame of the report that caused
    // it.
    const void* before = LayoutStamp();
    root->ChangeOrientation(code);
    EXPECT_EQ(LayoutStamp(), before) << "the report only queues";
    Step();
    layouts += LayoutStamp() != before;
  }
  EXPECT_EQ(layouts, c.layouts);
  EXPECT_EQ(TambroViews::_eScreenOrientation(), c.stored);
  EXPECT_EQ(TambroViews::_isScreenPortrait(), c.stored == 1 || c.stored == 2);
}

// 1 and 2 form the portrait family, 3 and 4 the landscape one; 0, 5, 6 and -1 change nothing. Take
// 2, 0, 1, 4: 2 lays out, 0 is ignored, 1 stays in portrait, and 4 lays out again, so there are 2
// layouts and 4 is stored.
INSTANTIATE_TEST_SUITE_P(Sequences, OrientationCodes,
                         ::testing::Values(OrientationCase{{4}, 0, 4}, OrientationCase{{1}, 1, 1},
                                           OrientationCase{{1, 2}, 1, 2}, OrientationCase{{1, 2, 3}, 2, 3},
                                           OrientationCase{{0, 5}, 0, 3}, OrientationCase{{2, 0, 1, 4}, 2, 4},
                                           OrientationCase{{6, -1}, 0, 3}));

TEST_F(TambroViewsTest, TheFirstReportLaysOutEvenInPortrait) {
  // SetUp has already passed the default size to the screen, so changing the fields alone would
  // have no effect. The new size must be in place before the root is built.
  screenWidth = 720, screenHeight = 1280;
  eng::Screen::SetSize(screenWidth, screenHeight);
  BuildViews();
  EXPECT_EQ(TambroViews::_eScreenOrientation(), 1);
  EXPECT_NE(ViewResources::_this()->_rect_180_angle_0_pivol_center(), nullptr);
  EXPECT_FLOAT_EQ(ViewResources::_this()->_closed_bg()->pixelsPerUnit(), 1400) << "portrait density";
}

// A desktop window resized within landscape keeps its orientation but not its width.
TEST_F(TambroViewsTest, AResizeWithinLandscapeLaysOutBackdropBlockersAndFaderAgain) {
  TambroViews* root = BuildViews();
  const void* before = LayoutStamp();
  Resize(1024, 768);
  EXPECT_NE(LayoutStamp(), before);
  // About 2.67 wide, against 3.56 before the resize.
  eng::Vec2 full{2 * 1024.0f / 768.0f, 2};
  EXPECT_NEAR(root->_screenFullSize().x, full.x, 1e-4f);
  EXPECT_NEAR(Layer()->mh_spRenBackground->size.x, full.x, 1e-4f);
  EXPECT_NEAR(Layer()->mh_collider_2D->size().x, full.x, 1e-4f);
  EXPECT_NEAR(Layer()->mh_collider_3D->size().x, full.x, 1e-4f);
  EXPECT_FLOAT_EQ(Layer()->mh_collider_3D->size().z, 0.1f);
  EXPECT_NEAR(root->mc_fader->mh_boxCollider->size().x, full.x, 1e-4f);
  EXPECT_EQ(TambroViews::_eScreenOrientation(), 3);

  // The resize replaced the sprite, so the stamp is read again before a report that must leave it
  // alone.
  before = LayoutStamp();
  root->ChangeOrientation(4);  // a phone turned round: same size, no layout
  Step();
  EXPECT_EQ(LayoutStamp(), before);
}

// Views take the sprites of the layout they are laid out in: resources come first.
TEST_F(TambroViewsTest, ResourcesAreRemadeBeforeTheFaderAndTheLayerTakeTheirSprites) {
  TambroViews* root = BuildViews();
  // The root starts in landscape, so both sizes switch family and both directions are covered. A
  // part that took its sprite before the remake would still hold the old one and fail the
  // comparison.
  for (auto [w, h] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
    Resize(w, h);
    auto sprite = ViewResources::_this()->_rect_180_angle_0_pivol_center();
    EXPECT_EQ(root->mc_fader->mh_sprite->sprite, sprite);
    EXPECT_EQ(Layer()->mh_spRenBackground->sprite, sprite);
    EXPECT_EQ(Layer()->mc_viewAppQuitTry->mh_spRenBg->sprite, sprite);
  }
}

TEST_F(TambroViewsTest, EverySpriteOfTheTableExistsAtBothDensities) {
  BuildViews();
  for (bool portrait : {false, true}) {
    // Switches the resources directly, without laying out the views.
    portrait ? ViewResources::_this()->SetPortrait() : ViewResources::_this()->SetLandscape();
    for (const auto& entry : ViewResources::Table()) {
      eng::SpritePtr s = ViewResources::_this()->Sprite(entry.name);
      ASSERT_NE(s, nullptr) << entry.name;
      EXPECT_FLOAT_EQ(s->pixelsPerUnit(), portrait ? entry.portrait : entry.landscape) << entry.name;
      EXPECT_EQ(s->pivot(), entry.pivot) << entry.name;
      EXPECT_FLOAT_EQ(s->border().left, entry.border) << entry.name;
    }
  }
  EXPECT_TRUE(errors.empty()) << errors.text();
}

TEST_F(TambroViewsTest, BlockersComeAndGoWithTheLayerAndEachActivatedWantsItsOwnDeactivated) {
  BuildViews();
  ViewsFullScreens* layer = Layer();
  EXPECT_FALSE(layer->mh_collider_2D->enabled);
  // The first holder wants no dimmer and the next two do, which makes three holders in all.
  layer->Activated(false);
  EXPECT_TRUE(layer->mh_collider_2D->enabled);
  EXPECT_TRUE(layer->mh_collider_3D->enabled);
  EXPECT_FALSE(layer->mh_spRenBackground->shown()) << "blockers only, no dimmer";
  layer->Activated(true, 0.55f);
  layer->Activated(true, 0.55f);
  EXPECT_TRUE(layer->mh_spRenBackground->shown());
  EXPECT_FLOAT_EQ(layer->mh_spRenBackground->color.a, 0.55f);
  // `held` is the number left after the call: 2, then 1. The blockers must outlast both calls,
  // whatever the background does.
  for (int held = 2; held > 0; --held) {
    layer->Deactivated();
    EXPECT_TRUE(layer->mh_collider_2D->enabled) << held << " still holding";
    EXPECT_TRUE(layer->mh_collider_3D->enabled) << held << " still holding";
  }
  EXPECT_FALSE(layer->mh_spRenBackground->shown()) << "the first holder's: no dimmer";
  layer->Deactivated();
  // The first pass checks the state after the last holder has gone, the second that a surplus call
  // changed nothing. The two surplus calls make the two log entries counted below.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(layer->mh_spRenBackground->shown());
    EXPECT_FALSE(layer->mh_collider_2D->enabled);
    EXPECT_FALSE(layer->mh_collider_3D->enabled);
    layer->Deactivated();  // harmless
  }
  EXPECT_EQ(errors.Count("Deactivated with no screen"), 2);
}

TEST_F(TambroViewsTest, AMissingTemplateBuildsNothingAndNeverAnswers) {
  auto previous = eng::Resources::Root();
  // The test's data folder holds no such template. The resource root is global, so it is put back
  // before the checks, and later tests find their resources again.
  eng::Resources::SetRoot(dataDir);
  bool done = false;
  TambroViews::Create([&done] { done = true; });
  // More frames than the single one a creation takes, so an answer that was merely late would be
  // noticed.
  Steps(3);
  eng::Resources::SetRoot(previous);
  EXPECT_FALSE(done);
  EXPECT_EQ(TambroViews::_this(), nullptr);
  EXPECT_EQ(errors.Count("Tambro/tambroViews"), 1);
}

// --- the text-width rule

class TextWidthTest : public ViewsFixture {
 protected:
  eng::Text* MakeText(const std::string& s, float scaleX = 1) {
    eng::GameObject* go = eng::GameObject::Create("text");
    go->transform().setLocalScale({scaleX, 1, 1});
    auto* t = go->AddComponent<eng::Text>();
    t->text = s;
    t->fontSize = 50;
    t->characterSize = 0.02f;
    return t;
  }
  // The expected width in world units. With a character size of 0.02, a piece 100 pixels long
  // gives 0.02 * 100 * 0.1 = 0.2, and at a scale of -2 it gives 0.4: a mirrored text still has a
  // positive width.
  static float Rule(const eng::Text& t, const std::string& piece, float scaleX) {
    return t.characterSize * t.LinePixels(piece) * std::abs(scaleX) * 0.1f;
  }
};

TEST_F(TextWidthTest, WithSpaceMeasuresTheLongestWordAndThePlainOneTheWidestLine) {
  struct Case {
    std::string text, widest, longestWord;
    float scaleX;
  };
  // Covers a plain text, a mirrored one, two lines where the second is wider, and an empty text,
  // whose width must be 0.
  for (const Case& c : {Case{"ab abcd", "ab abcd", "abcd", 1}, Case{"ab abcd", "ab abcd", "abcd", -2},
                        Case{"mm\nww www", "ww www", "www", 0.5f}, Case{"", "", "", 1}}) {
    eng::Text* t = MakeText(c.text, c.scaleX);
    EXPECT_NEAR(TambroViews::WidthOf(*t), Rule(*t, c.widest, c.scaleX), 1e-5f) << c.text;
    // The longest word is checked on single-line texts only; the two-line case is there for the
    // widest line.
    if (c.text.find('\n') == std::string::npos) {
      EXPECT_NEAR(TambroViews::WidthOfLongestWord(*t), Rule(*t, c.longestWord, c.scaleX), 1e-5f) << c.text;
    }
  }
  eng::Text* t = MakeText("ab abcd");
  EXPECT_GT(TambroViews::WidthOf(*t), TambroViews::WidthOfLongestWord(*t));
  // "ab" comes first, so this shows that the longest word is measured and not the first.
  EXPECT_GT(TambroViews::WidthOfLongestWord(*t), Rule(*t, "ab", 1));
}

TEST_F(TextWidthTest, ACharacterNoFontHasAddsNothing) {
  eng::Text* t = MakeText("ab\xEE\x80\x80");  // a private-use character: no font of the chain draws it
  // The same letters without the extra character: equal widths mean that a missing glyph adds no
  // placeholder width either.
  eng::Text* plain = MakeText("ab");
  EXPECT_NEAR(TambroViews::WidthOf(*t), TambroViews::WidthOf(*plain), 1e-5f);
}

}  // namespace
}  // namespace test
