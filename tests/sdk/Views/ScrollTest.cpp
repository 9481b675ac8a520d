/*
 * Drives a scrolling list with simulated fingers and checks where its content comes to rest and
 * which presses reach the view. The fixture hangs a view with a list area and one button under the
 * views root. A pushed pointer event waits for the next stepped frame, in which the view's update
 * runs the scroll; presses come back through the callback handed to the scroll. A test sets the
 * content's length first, then drags, then steps frames until the motion has died out.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/Common/AView.h"
#include "sdk/Views/Scroll.h"
#include "sdk/Views/ViewsFixture.h"

namespace test {
namespace {

// A view whose screen scrolls: the scroll's update replaces its hit test.
class ScrollingView : public AView {
 public:
  void Init() override {}
  // Used without a null check, so the fixture sets the scroll before any frame is stepped.
  void OnUpdate() override { scroll->OnUpdater(); }
  void OnClick(AButton* b) override { pressed.push_back(b); }
  void SetLanguage() override {}
  void SetPortrait() override {}
  void SetLandscape() override {}
  Scroll* scroll = nullptr;
  std::vector<AButton*> pressed;
};

class ScrollTest : public ViewsFixture {
 protected:
  // The list area spans y 0.8 down to -0.8, measured from the root.
  static constexpr float kTop = 0.8f, kVisible = 1.6f;

  void SetUp() override {
    ViewsFixture::SetUp();
    root = BuildViews();
    eng::GameObject* viewObject = eng::GameObject::Create("view", &root->gameObject());
    viewObject->transform().setLocalPosition({0, 0, 5});
    view = viewObject->AddComponent<ScrollingView>();
    eng::GameObject* s = eng::GameObject::Create("scroll", viewObject);
    s->transform().setLocalPosition({0, kTop, 0});
    scroll = s->AddComponent<Scroll>();
    view->scroll = scroll;
    scroll->mh_colliderScroll = s->AddComponent<eng::BoxCollider2D>();
    // The offset of half the height hangs the box below the scroll's origin, so content at y 0
    // starts at the top edge.
    scroll->SetColliderSize({1.2f, kVisible}, {0, -kVisible / 2});
    content = &eng::GameObject::Create("content", s)->transform();
    scroll->mh_transParentPoint = content;
    // Both markers are children of the content and travel with it, so a test can read from its
    // marker where the content ends.
    scroll->mh_transPointTopLeft = &eng::GameObject::Create("top", &content->gameObject())->transform();
    scroll->mh_transPointBottonRight = &eng::GameObject::Create("end", &content->gameObject())->transform();
    scroll->Init([this](AButton* b) { view->OnClick(b); });
    button = MakeButton(-0.3f);
  }
  // Takes y in content coordinates: at -0.3, with a box 0.2 high, the button covers 0.2 to 0.4
  // below the content's start.
  AButton* MakeButton(float y) {
    eng::GameObject* go = eng::GameObject::Create("item", &content->gameObject());
    go->transform().setLocalPosition({0, y, -0.1f});
    auto* b = go->AddComponent<AButton>();
    b->mh_boxCollider = go->AddComponent<eng::BoxCollider2D>(eng::Vec2{1, 0.2f});
    return b;
  }
  // A point of the visible area, in world units from the root.
  eng::Vec3 At(float x, float y) const {
    // The z is the root's and not the list's; Push only turns the point into a screen pixel.
    eng::Vec3 c = root->transform().position();
    return {c.x + x, c.y + y, c.z};
  }
  // 0 at the start, positive once the content has scrolled up, negative while it is pulled down
  // past its start.
  float ContentY() const { return content->localPosition().y; }
  // Down at `from`, `frames` moves of `step` each along y, up where it ended; frames of `dt`.
  void Drag(eng::Vec3 from, float step, int frames, float dt = kFrame) {
    // Every event gets its own frame, so a drag takes frames + 2 steps and the release frame has
    // already run on return. With 0 frames it is a tap in place.
    Push(eng::PointerEvent::Down, from), engine->Step(dt);
    eng::Vec3 at = from;
    for (int i = 0; i < frames; ++i) {
      at.y += step;
      Push(eng::PointerEvent::Move, at), engine->Step(dt);
    }
    Push(eng::PointerEvent::Up, at), engine->Step(dt);
  }
  // The guard keeps a glide that does not stop from hanging the run.
  float GlideEnd(float dt, int guard = 600) {
    for (int i = 0; i < guard && scroll->isGliding(); ++i) engine->Step(dt);
    return ContentY();
  }

  TambroViews* root = nullptr;
  ScrollingView* view = nullptr;
  Scroll* scroll = nullptr;
  eng::Transform* content = nullptr;
  AButton* button = nullptr;
};

TEST_F(ScrollTest, AShortMoveTapsTheButtonAndALongerOneScrollsInstead) {
  // Content 4 units long in an area of 1.6 leaves room to scroll.
  scroll->SetPositionStart(-4);
  eng::Vec3 onButton = At(0, kTop - 0.3f);
  Drag(onButton, 0.01f, 1);
  Steps(20);
  EXPECT_EQ(view->pressed, (std::vector<AButton*>{button}));
  EXPECT_FLOAT_EQ(ContentY(), 0);

  view->pressed.clear();
  Drag(onButton, 0.02f, 1);
  Steps(20);
  EXPECT_TRUE(view->pressed.empty());
  EXPECT_GE(ContentY(), 0.02f - 2e-3f) << "the content follows the finger, and glides on with its speed";
}

TEST_F(ScrollTest, PulledDownPastItsStartItSpringsBackInAThirdOfASecond) {
  scroll->SetPositionStart(-4);
  // The finger pulls 0.3 down in all; the bound of -0.25 allows for what is already lost by the
  // end of the release frame.
  Drag(At(0.4f, kTop - 1), -0.1f, 3);
  ASSERT_TRUE(scroll->isGluing());
  EXPECT_LT(ContentY(), -0.25f);
  int frames = 0;
  while (scroll->isGluing() && frames < 100) Step(), ++frames;
  EXPECT_FLOAT_EQ(ContentY(), 0);
  EXPECT_EQ(frames, 18) << "1 / 3.4 s at 60 frames a second, and the frame it ends in";
}

TEST_F(ScrollTest, ContentShorterThanTheAreaComesToRestWithItsEndOnTheBottomEdge) {
  // With 1 unit of content in an area of 1.6, the end meets the bottom edge at a content y of 1 -
  // 1.6 = -0.6.
  scroll->SetPositionStart(-1);
  Drag(At(0.4f, kTop - 1), 0.05f, 4);
  Steps(30);
  EXPECT_FALSE(scroll->isGluing());
  EXPECT_NEAR(scroll->mh_transPointBottonRight->position().y, root->transform().position().y + kTop - kVisible, 1e-5f);
}

TEST_F(ScrollTest, AFastFlickGlidesAndStopsAtTheEndExactly) {
  scroll->SetPositionStart(-4);
  // The content can rise by 4 - 1.6 = 2.4. The drag covers 0.9 of that, which leaves about 1.5 for
  // the glide.
  Drag(At(0.4f, kTop - 1.5f), 0.3f, 3);
  ASSERT_TRUE(scroll->isGliding());
  float highest = 0;
  for (int i = 0; i < 600 && scroll->isGliding(); ++i) {
    Step();
    // The peak is kept because an overshoot that was corrected later would not show in the final
    // position.
    highest = std::max(highest, ContentY());
  }
  EXPECT_FALSE(scroll->isGliding());
  EXPECT_FLOAT_EQ(ContentY(), 4 - kVisible);
  EXPECT_LE(highest, 4 - kVisible + 1e-6f) << "no overshoot";
}

// The same flick at 30 and at 60 frames a second goes the same way.
TEST_F(ScrollTest, TheGlideFollowsFrameTimeNotFrames) {
  // So long a list that the glide dies out by itself; stopping at the end would hide a difference
  // in speed.
  scroll->SetPositionStart(-400);
  Drag(At(0.4f, kTop - 1.4f), 0.05f, 6);
  float start60 = ContentY();
  float glide60 = GlideEnd(kFrame) - start60;
  scroll->SetPositionStart(-400);
  // Same finger path and speed as above: 6 moves of 0.05 and 3 of 0.1 both cover 0.3 in a tenth of
  // a second.
  Drag(At(0.4f, kTop - 1.4f), 0.1f, 3, 2 * kFrame);
  float start30 = ContentY();
  float glide30 = GlideEnd(2 * kFrame) - start30;
  // Without this, two glides of zero length would pass as equal.
  ASSERT_GT(glide60, 0.05f);
  EXPECT_NEAR(glide30, glide60, 0.1f * glide60);
}

TEST_F(ScrollTest, AFingerLandingOnAGlidingListStopsIt) {
  scroll->SetPositionStart(-400);
  Drag(At(0.4f, kTop - 1.4f), 0.1f, 3);
  Steps(5);
  ASSERT_TRUE(scroll->isGliding());
  // The drag has lifted the button, which began 0.3 below the top edge, well clear of this point
  // at 0.8.
  Push(eng::PointerEvent::Down, At(0.4f, kTop - 0.8f)), Step();
  EXPECT_FALSE(scroll->isGliding());
  float held = ContentY();
  Steps(10);
  EXPECT_FLOAT_EQ(ContentY(), held);
  Push(eng::PointerEvent::Up, At(0.4f, kTop - 0.8f)), Steps(20);
  EXPECT_TRUE(view->pressed.empty()) << "the stopping finger landed beside the button";
}

// A horizontal scroll has no move step: a drag leaves it where it is, starts no endless spring-back,
// and the next tap still reaches its button.
TEST_F(ScrollTest, AHorizontalScrollStaysAndKeepsTakingTaps) {
  scroll->m_isVertical = false;
  scroll->SetPositionStart(-4);
  Push(eng::PointerEvent::Down, At(0, kTop - 0.3f)), Step();
  Push(eng::PointerEvent::Move, At(0.3f, kTop - 0.3f)), Step();
  Push(eng::PointerEvent::Up, At(0.3f, kTop - 0.3f)), Step();
  Steps(30);
  EXPECT_FALSE(scroll->isGluing());
  EXPECT_FALSE(scroll->isMoving());
  EXPECT_EQ(content->localPosition(), (eng::Vec3{0, 0, 0}));
  Drag(At(0, kTop - 0.3f), 0, 0);
  Steps(20);
  EXPECT_EQ(view->pressed, (std::vector<AButton*>{button}));
}

TEST_F(ScrollTest, ATapOnAnotherViewsButtonUnderTheListPressesNothing) {
  scroll->SetPositionStart(-4);
  eng::GameObject* other = eng::GameObject::Create("other", &root->gameObject());
  // 1.2 below the top is inside the list area but clear of the view's own button, which ends at
  // 0.4.
  other->transform().setLocalPosition({0, kTop - 1.2f, 3});
  other->AddComponent<eng::BoxCollider2D>(eng::Vec2{0.3f, 0.3f});
  auto* foreign = other->AddComponent<AButton>();
  Drag(At(0, kTop - 1.2f), 0, 0);
  Steps(20);
  EXPECT_TRUE(view->pressed.empty());
  EXPECT_FALSE(foreign->isPressing());
}

}  // namespace
}  // namespace test
