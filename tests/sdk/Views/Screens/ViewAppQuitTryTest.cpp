/*
 * Tests the offer shown when the player tries to leave the app: what Show puts on the screen,
 * which answer a tap gives and when, and whether the layer is freed afterwards. Open passes a
 * callback that collects answers, and a tap is followed by frames because a button reports after
 * its press animation. The layer's dimmer and colliders belong to the shared full-screen layer, so
 * the tests look at them as well as at the offer. The last tests measure the texts and the panel
 * over many sizes and languages.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Utf8.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/ScreenRects.h"
#include "sdk/Views/Screens/ViewAppQuitTry.h"
#include "sdk/Views/ViewsFixture.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {
namespace {

class ViewAppQuitTryTest : public ViewsFixture {
 protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    BuildViews();
    layer = TambroViews::_this()->mc_viewsFullScreens;
    offer = layer->mc_viewAppQuitTry;
  }
  void Open() {
    ViewAppQuitTry::_this()->Show([this](EButtonResponse::E a) { answers.push_back(a); });
    Step();
  }
  static eng::Vec3 Centre(const AButton& b) { return b.transform().TransformPoint({b.mh_boxCollider->offset(), 0}); }
  // Steps until an answer comes; the frames it took, or -1.
  int FramesToAnswer() {
    // The count starts at 1 because the first step is already a frame. -1 stands for two seconds
    // without an answer, so callers compare with 0 to notice a missing one.
    for (int i = 1; i <= 120; ++i) {
      Step();
      if (!answers.empty()) return i;
    }
    return -1;
  }
  ViewsFullScreens* layer = nullptr;
  ViewAppQuitTry* offer = nullptr;
  std::vector<EButtonResponse::E> answers;
};

TEST_F(ViewAppQuitTryTest, ShowDimsTheScreenBlocksItAndListsItsButtons) {
  EXPECT_FALSE(offer->gameObject().activeSelf());
  // Building the views may leave events of its own; after this the trace holds just what Show
  // causes.
  trace.clear();
  Open();
  EXPECT_TRUE(offer->gameObject().activeSelf());
  EXPECT_TRUE(layer->mh_spRenBackground->shown());
  EXPECT_FLOAT_EQ(layer->mh_spRenBackground->color.a, 0.55f);
  EXPECT_TRUE(layer->mh_collider_2D->enabled);
  ASSERT_EQ(Events("view").size(), 1u);
  EXPECT_EQ(Events("view")[0]["op"], "show");
  EXPECT_EQ(Events("view")[0]["name"], "ViewAppQuitTry");
  Step();
  auto lines = Events("targets");
  // Two frames have passed since Show, yet one line is expected: an unchanged list is not written
  // again.
  ASSERT_EQ(lines.size(), 1u);
  std::vector<std::string> names;
  for (const auto& item : lines[0]["items"]) names.push_back(item["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"sdk:exit:quit", "sdk:exit:later"}));
  // The listed point is where a tap presses the button.
  const auto& later = lines[0]["items"][1];
  // The trace gives the point as a share of the screen's width and height, from 0 to 1, so the
  // pixel position is divided before the two are compared.
  eng::Vec2 px = ScreenOf(Centre(*offer->mh_butLaiter));
  EXPECT_NEAR(later["x"].get<float>(), px.x / float(screenWidth), 1e-3f);
  EXPECT_NEAR(later["y"].get<float>(), px.y / float(screenHeight), 1e-3f);
}

TEST_F(ViewAppQuitTryTest, LaterAnswersAfterThePressAndLeavesNoDimmerNorBlockers) {
  Open();
  Tap(Centre(*offer->mh_butLaiter));
  EXPECT_TRUE(answers.empty()) << "the view hears of the press after its animation";
  int frames = FramesToAnswer();
  // 1 / 4.44 s of animation after the frame that started it: 14 frames of 1/60 s, one of them the tap's lift.
  EXPECT_EQ(frames + 1, 14);
  EXPECT_EQ(answers, (std::vector<EButtonResponse::E>{EButtonResponse::_LAITER}));
  EXPECT_FALSE(offer->gameObject().activeSelf());
  EXPECT_FALSE(layer->mh_spRenBackground->shown());
  // The dimmer and both colliders have to go, since any collider left on would keep taking the
  // game's taps behind a screen that looks free.
  EXPECT_FALSE(layer->mh_collider_2D->enabled);
  EXPECT_FALSE(layer->mh_collider_3D->enabled);
  EXPECT_EQ(Events("view").back()["op"], "hide");
  // The press animates the button's scale, which must be back at one, or the button would come up
  // in the wrong size the next time.
  EXPECT_EQ(offer->mh_butLaiter->transform().localScale(), (eng::Vec3{1, 1, 1}));
}

// Asked again while it shows (the back key pressed twice), it still holds the layer once: one answer frees the game.
TEST_F(ViewAppQuitTryTest, AskedTwiceOneAnswerGivesTheGameItsScreenBack) {
  Open();
  Open();
  // The second Show must not count as another holder. With two, the single answer would release
  // one of them and leave the layer blocked.
  EXPECT_EQ(layer->_holders(), 1u);
  Tap(Centre(*offer->mh_butLaiter));
  ASSERT_GT(FramesToAnswer(), 0);
  EXPECT_FALSE(layer->mh_spRenBackground->shown());
  EXPECT_FALSE(layer->mh_collider_2D->enabled);
  EXPECT_EQ(layer->_holders(), 0u);
  EXPECT_EQ(errors.Count("ViewsFullScreens"), 0) << errors.text();
}

TEST_F(ViewAppQuitTryTest, QuitAnswersYesOnceEvenWhenTappedTwice) {
  Open();
  eng::Vec3 quit = Centre(*offer->mh_butQuit);
  Tap(quit);
  // Four frames are about 0.07 s, well inside the press of roughly 0.23 s, so the second tap meets
  // a button that is still busy.
  Steps(4);
  Tap(quit);  // within 0.2 s: lost in the running press
  // A whole second gives a second answer every chance to arrive before the list is compared.
  Steps(60);
  EXPECT_EQ(answers, (std::vector<EButtonResponse::E>{EButtonResponse::_YES}));
}

TEST_F(ViewAppQuitTryTest, ATapOnTheDimmerBesideTheButtonsDoesNothing) {
  Open();
  eng::Vec3 root = TambroViews::_this()->transform().position();
  for (eng::Vec3 at : {eng::Vec3{root.x - 1.5f, root.y + 0.9f, root.z}, eng::Vec3{root.x, root.y + 0.3f, root.z}}) {
    Tap(at);
    Steps(30);
  }
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(offer->gameObject().activeSelf());
}

TEST_F(ViewAppQuitTryTest, HiddenTheOfferIgnoresTapsOnWhereItsButtonsWere) {
  // The point is read before the offer has ever been shown, so the layout must already be in place
  // while the view is hidden. The first tap proves the point right, and without it the second
  // would show nothing.
  eng::Vec3 later = Centre(*offer->mh_butLaiter);
  Open();
  Tap(later);
  ASSERT_GT(FramesToAnswer(), 0);
  answers.clear();
  Tap(later);
  Steps(30);
  EXPECT_TRUE(answers.empty());
}

TEST_F(ViewAppQuitTryTest, ALongSecondLineShrinksUntilTwiceItsLongestWordFitsTwoThirdsOfThePanel) {
  // The narrow portrait screen makes the panel small enough for the long word to force a smaller
  // font.
  Resize(720, 1280);
  eng::Text& line = *offer->mh_textTitle2;
  line.text = "Unbelievablyextraordinarily long";
  offer->SetSizeTitle2(40);
  EXPECT_LT(line.fontSize, 40);
  EXPECT_LE(2 * TambroViews::WidthOfLongestWord(line), 0.66f * offer->panelSize().x + 1e-4f);
  line.text = "Short";
  offer->SetSizeTitle2(40);
  // The size is worked out afresh from the 40 passed in, not from the shrunken one, so a short
  // text gets its full size back.
  EXPECT_EQ(line.fontSize, 40);
}

// --- every text inside its box and on screen, at every size, in every language the fonts draw

Rect TextRect(const eng::Text& t) {
  eng::Vec3 p = t.transform().position();
  float w = t.width(), h = t.height();
  // The anchor says which part of the text sits at p.x. For a text 0.4 wide at x = 1, MiddleRight
  // gives 0.6 to 1, MiddleLeft 1 to 1.4, and other anchors count as centred, 0.8 to 1.2.
  float left = t.anchor == eng::TextAnchor::MiddleRight  ? p.x - w
               : t.anchor == eng::TextAnchor::MiddleLeft ? p.x
                                                         : p.x - w / 2;
  return {left, p.y - h / 2, left + w, p.y + h / 2};
}

TEST_F(ViewAppQuitTryTest, EveryTextLiesInsideThePanelAndOnScreenAtEverySizeAndLanguage) {
  std::vector<int32_t> checked, skipped;
  for (const auto& [id, extra] : Locales::_this()->_languagesAvailable()) {
    Locales::_this()->SetLanguageActive(id);
    TambroViews::_this()->SetLanguage();
    // The four texts are joined so that a single character the font can't draw is enough to skip
    // the language; its measured width would say nothing about the real one.
    std::string all = offer->mh_textTitle1->text + offer->mh_textTitle2->text + offer->mh_butQuit->mh_text->text +
                      offer->mh_butLaiter->mh_text->text;
    (Drawable(all, *offer->mh_textTitle1) ? checked : skipped).push_back(id);
  }
  // Without this a font that draws nothing would leave the list empty, and the loops below would
  // pass without a check.
  EXPECT_GE(checked.size(), 12u) << "Latin, Cyrillic and Greek languages at least";
  Open();
  for (const auto& [w, h] : kScreenSizes) {
    Resize(w, h);
    TambroViews* root = TambroViews::_this();
    eng::Vec3 c = root->transform().position();
    // The view is two units high at any size, so the screen reaches one unit up and down from the
    // centre; its width comes from the root.
    Rect screen{c.x - root->_screenFullSize().x / 2, c.y - 1, c.x + root->_screenFullSize().x / 2, c.y + 1};
    for (int32_t id : checked) {
      // The language is set again after each resize, so the texts are fitted to the panel of this
      // very size before they are measured.
      Locales::_this()->SetLanguageActive(id);
      root->SetLanguage();
      eng::Vec3 p = offer->mh_spRenBg->transform().position();
      eng::Vec2 s = offer->panelSize();
      Rect panel{p.x - s.x / 2, p.y - s.y / 2, p.x + s.x / 2, p.y + s.y / 2};
      EXPECT_TRUE(screen.Holds(panel)) << w << "x" << h;
      for (const eng::Text* t :
           {offer->mh_textTitle1, offer->mh_textTitle2, offer->mh_butQuit->mh_text, offer->mh_butLaiter->mh_text}) {
        // The panel was found to lie on the screen, so a text inside the panel is on the screen
        // too and needs no second check.
        EXPECT_TRUE(panel.Holds(TextRect(*t))) << w << "x" << h << " language " << id << ": " << t->text;
      }
      Rect quit = TextRect(*offer->mh_butQuit->mh_text), later = TextRect(*offer->mh_butLaiter->mh_text);
      // Later stands outermost: at the right, or at the left in Arabic, read from right to left.
      if (id == 1) {
        EXPECT_LE(later.right, quit.left) << w << "x" << h << ": the buttons overlap or are not mirrored";
      } else {
        EXPECT_LE(quit.right, later.left) << w << "x" << h << " language " << id << ": the buttons overlap";
      }
    }
  }
  // The languages that were left out are reported, so that a pass is not taken to cover them.
  NoteSkipped(skipped);
}

}  // namespace
}  // namespace test
