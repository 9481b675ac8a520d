/*
 * Places buttons in small views of its own and taps them to see which view is told, in which
 * frame, and what the press does to the button's scale. A tap goes to the nearest box, and that
 * button reports to its own view: an AButton once its press animation has ended, a plain Button at
 * once. Tests with an AButton therefore step about 30 frames before they read the list of presses.
 * The last test measures how a text button fits its box and underline to the text.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/Common/AView.h"
#include "sdk/Views/Screens/Common/Button.h"
#include "sdk/Views/Screens/Common/ButtonTextLine.h"
#include "sdk/Views/ViewsFixture.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {
namespace {

// A view that counts its presses, with its buttons where the test puts them.
class CountingView : public AView {
 public:
  void Init() override {}
  // The frame is kept with the button, so tests can tell an answer at once from one given after
  // the animation.
  void OnClick(AButton* b) override { pressed.push_back({b, Time()}); }
  void SetLanguage() override {}
  void SetPortrait() override {}
  void SetLandscape() override {}
  static int64_t Time() { return eng::Engine::Current().frame(); }
  struct Press {
    AButton* button;
    int64_t frame;
  };
  std::vector<Press> pressed;
};

class AButtonTest : public ViewsFixture {
 protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    root = BuildViews();
  }
  // Views hang side by side under the root and differ in depth: of two boxes at the same place,
  // the one at z 4 gets the tap before the one at z 5.
  CountingView* MakeView(const char* name, float z) {
    eng::GameObject* go = eng::GameObject::Create(name, &root->gameObject());
    go->transform().setLocalPosition({0, 0, z});
    return go->AddComponent<CountingView>();
  }
  template <class B>
  B* MakeButton(AView* view, eng::Vec2 at) {
    eng::GameObject* go = eng::GameObject::Create("button", &view->gameObject());
    go->transform().setLocalPosition({at.x, at.y, 0});
    B* b = go->AddComponent<B>();
    // The box is 0.2 wide and high, so a tap counts up to 0.1 from the button's middle.
    b->mh_boxCollider = go->AddComponent<eng::BoxCollider2D>(eng::Vec2{0.2f, 0.2f});
    return b;
  }
  // Turns an offset from the root into a world point, since the root need not stand at the world's
  // origin.
  eng::Vec3 World(eng::Vec2 local) const {
    eng::Vec3 c = root->transform().position();
    return {c.x + local.x, c.y + local.y, c.z};
  }
  TambroViews* root = nullptr;
};

TEST_F(AButtonTest, AViewPressesOnlyItsOwnButtonEvenWhenAnotherViewsLiesNearer) {
  CountingView* back = MakeView("back", 5);
  CountingView* front = MakeView("front", 4);
  AButton* mine = MakeButton<AButton>(back, {0.3f, 0});
  AButton* theirs = MakeButton<AButton>(front, {0.3f, 0});
  Tap(World({0.3f, 0}));
  Steps(30);
  ASSERT_EQ(front->pressed.size(), 1u);
  EXPECT_EQ(front->pressed[0].button, theirs);
  EXPECT_TRUE(back->pressed.empty()) << "the nearer box is another view's";

  front->gameObject().SetActive(false);
  // With the nearer view off, the same tap reaches the button behind it, so its silence before was
  // due to the box in front.
  Tap(World({0.3f, 0}));
  Steps(30);
  ASSERT_EQ(back->pressed.size(), 1u);
  EXPECT_EQ(back->pressed[0].button, mine);
  EXPECT_EQ(front->pressed.size(), 1u) << "a hidden view hears nothing";
}

TEST_F(AButtonTest, ThePressFollowsTheCurveAndEndsAtScaleOne) {
  CountingView* view = MakeView("view", 5);
  AButton* b = MakeButton<AButton>(view, {0, 0});
  b->m_clickScaleHeight = 0.5f;
  Down(World({0, 0}));
  int64_t pressedAt = CountingView::Time();
  float smallest = 1;
  // Ends at the report or after 60 frames, so a press that never ends fails the test instead of
  // hanging it.
  while (view->pressed.empty() && CountingView::Time() < pressedAt + 60) {
    Step();
    smallest = std::min(smallest, b->transform().localScale().x);
  }
  ASSERT_EQ(view->pressed.size(), 1u);
  // 60 / 4.44 is 13.5 frames, so the animation is over in the 14th.
  EXPECT_EQ(view->pressed[0].frame - pressedAt, 14) << "1 / 4.44 s after the frame of the press";
  // With a height of 0.5 the scale would dip to 0.5 at the lowest point. It is sampled once a
  // frame and may miss that point, hence the looser bound.
  EXPECT_LT(smallest, 0.7f) << "the template's curve dips to -1 x the press height";
  EXPECT_EQ(b->transform().localScale(), (eng::Vec3{1, 1, 1}));
  EXPECT_FALSE(b->isPressing());
}

TEST_F(AButtonTest, ATapDuringThePressIsLostAndALaterOneCounts) {
  CountingView* view = MakeView("view", 5);
  MakeButton<AButton>(view, {0, 0});
  Tap(World({0, 0}));
  Steps(10);  // 0.2 s after the first tap
  // The first press lasts 14 frames and is still running, so this tap is dropped, not queued.
  Tap(World({0, 0}));
  Steps(30);
  EXPECT_EQ(view->pressed.size(), 1u);
  Tap(World({0, 0}));
  Steps(30);
  EXPECT_EQ(view->pressed.size(), 2u);
}

TEST_F(AButtonTest, APlainButtonAnswersInTheFrameOfTheTapEveryTime) {
  CountingView* view = MakeView("view", 5);
  MakeButton<Button>(view, {0, 0});
  Down(World({0, 0}));
  // The finger is still down: a plain button answers the touch itself and does not wait for the
  // release.
  ASSERT_EQ(view->pressed.size(), 1u);
  EXPECT_EQ(view->pressed[0].frame, CountingView::Time());
  Up(World({0, 0}));
  Tap(World({0, 0}));
  EXPECT_EQ(view->pressed.size(), 2u);
}

TEST_F(AButtonTest, ATapBesideEveryButtonOrOnTheBlockerDoesNothing) {
  CountingView* view = MakeView("view", 5);
  MakeButton<AButton>(view, {0.5f, 0});
  root->mc_viewsFullScreens->Activated(false);
  // The button's box spans x 0.4 to 0.6, so a tap at -0.5 meets only the layer's blocker.
  Tap(World({-0.5f, 0}));
  Steps(30);
  EXPECT_TRUE(view->pressed.empty());
}

TEST_F(AButtonTest, ATextLineAnchoredMiddleLeftStartsBoxAndUnderlineAtTheTextsLeftEdge) {
  CountingView* view = MakeView("view", 5);
  auto* b = MakeButton<ButtonTextLine>(view, {0, 0});
  b->mh_text = b->gameObject().AddComponent<eng::Text>();
  eng::GameObject* line = eng::GameObject::Create("underline", &b->gameObject());
  line->transform().setLocalPosition({0, -0.05f, -0.01f});
  b->mh_spRen = line->AddComponent<eng::SpriteRenderer>();
  b->mh_spRen->SetSlicedSize({1, 0.01f});
  b->mh_boxCollider->setSize({1, 0.1f});
  struct Case {
    eng::TextAnchor anchor;
    float share;  // of the width the box and underline move by
  };
  for (Case c : {Case{eng::TextAnchor::MiddleLeft, 0.5f}, Case{eng::TextAnchor::MiddleRight, -0.5f},
                 Case{eng::TextAnchor::MiddleCenter, 0}}) {
    b->mh_text->anchor = c.anchor;
    // The anchor is set first because this call measures the text and places the box and the
    // underline by it.
    b->SetLanguage("Privacy policy");
    float w = TambroViews::WidthOf(*b->mh_text);
    ASSERT_GT(w, 0);
    EXPECT_FLOAT_EQ(b->mh_boxCollider->size().x, w);
    EXPECT_FLOAT_EQ(b->mh_boxCollider->size().y, 0.1f) << "the box keeps its height";
    // A text anchored at its left runs to the right, so its middle lies half a width further: 0.4
    // wide gives 0.2, and -0.2 when anchored at the right.
    EXPECT_FLOAT_EQ(b->mh_boxCollider->offset().x, c.share * w);
    EXPECT_FLOAT_EQ(line->transform().localPosition().x, c.share * w);
    EXPECT_FLOAT_EQ(line->transform().localPosition().y, -0.05f);
    EXPECT_FLOAT_EQ(b->mh_spRen->size.x, w);
  }
  float half = b->SetLandscape(eng::TextAnchor::MiddleLeft, 60, 0.12f);
  // Measured again, because the new font size changes the width.
  float w = TambroViews::WidthOf(*b->mh_text);
  EXPECT_FLOAT_EQ(half, w / 2);
  EXPECT_EQ(b->mh_text->fontSize, 60);
  // The line height of 0.12 decides both: the underline lies half of it down, at -0.06, and is a
  // tenth of it thick, 0.012.
  EXPECT_FLOAT_EQ(line->transform().localPosition().y, -0.06f);
  EXPECT_FLOAT_EQ(b->mh_spRen->size.y, 0.012f);
  EXPECT_EQ(b->mh_boxCollider->size(), (eng::Vec2{w, 0.12f}));
}

}  // namespace
}  // namespace test
