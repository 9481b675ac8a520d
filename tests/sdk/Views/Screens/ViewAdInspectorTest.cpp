/*
 * Checks the ad inspector, a view that F10 opens over the others, by sending it key events and
 * taps. The inspector is enabled before the views are built, since without that the view does not
 * exist, as the last fixture shows. AdTrace calls feed the record the view lists, and the tests
 * read the result back from its texts, from the traced view events and from the position of its
 * parts at several screen sizes. Input takes effect over frames, so each action is followed by
 * steps.
 */
#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/SdlEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Ads/Inspector/AdInspector.h"
#include "sdk/Ads/Scenario/AdTrace.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/ScreenRects.h"
#include "sdk/Views/Screens/ViewAdInspector.h"
#include "sdk/Views/Screens/ViewAppQuitTry.h"
#include "sdk/Views/Scroll.h"
#include "sdk/Views/ViewsFixture.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {
namespace {

class ViewAdInspectorTest : public ViewsFixture {
 protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    // Has to come before BuildViews: the view is made just when the inspector is enabled at that
    // moment.
    AdInspector::Enable();
    BuildViews();
    view = ViewAdInspector::_this();
    ASSERT_NE(view, nullptr);
  }
  // A key as the window hands it over.
  void Key(int sym, bool repeat = false) {
    // The event is cleared first, so fields not set here are zero. The step after the dispatch
    // gives the view a frame to react.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    eng::SdlEvents::Dispatch(e);
    Step();
  }
  // The box may sit off the button's origin, so its offset is taken from the button's own space
  // into the world. That is the point a tap has to hit.
  static eng::Vec3 Centre(const AButton& b) { return b.transform().TransformPoint({b.mh_boxCollider->offset(), 0}); }
  std::vector<std::string> ViewOps() const {
    std::vector<std::string> ops;
    for (const auto& e : Events("view"))
      if (e["name"] == "adInspector") ops.push_back(e["op"]);
    return ops;
  }
  // Frames until `done`, at most `n`; whether it came.
  bool StepsUntil(const std::function<bool()>& done, int n = 120) {
    // The condition is tested before each step, so one that already holds costs no frame. It is
    // asked once more at the end, which also covers a change made by the very last step.
    for (int i = 0; i < n && !done(); ++i) Step();
    return done();
  }
  // Every kind with as many events as the record keeps.
  static void FillEvents() {
    // Each round adds one event to each of four kinds, so after kEventsKept rounds every one of
    // these lists is as long as it can get.
    for (size_t i = 0; i < AdInspector::kEventsKept; ++i)
      for (EAdUnitType::E kind :
           {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD, EAdUnitType::_GAME_TOP})
        AdTrace::Closed(kind, EAdUnitStatus::_WAIT_PERIOD);
  }
  ViewAdInspector* view = nullptr;
};

TEST_F(ViewAdInspectorTest, F10OpensAndClosesItAndAHeldKeyDoesNothing) {
  EXPECT_FALSE(view->_isShowing());
  Key(SDLK_F10);
  EXPECT_TRUE(view->_isShowing());
  // A held key sends the same key-down again with the repeat flag set. Without the check for it
  // the view would flicker open and shut for as long as F10 is down.
  Key(SDLK_F10, true);
  EXPECT_TRUE(view->_isShowing());
  Key(SDLK_F9);
  EXPECT_TRUE(view->_isShowing());
  Key(SDLK_F10);
  EXPECT_FALSE(view->_isShowing());
  // The repeat and F9 must leave no trace either, so exactly one "show" and one "hide" are
  // expected.
  EXPECT_EQ(ViewOps(), (std::vector<std::string>{"show", "hide"}));
}

TEST_F(ViewAdInspectorTest, ItsCloseButtonClosesItThroughATapAndIsATarget) {
  Key(SDLK_F10);
  Step();
  bool listed = false;
  for (const auto& line : Events("targets"))
    for (const auto& item : line["items"]) listed |= item["name"] == "sdk:inspector:close";
  EXPECT_TRUE(listed);
  Tap(Centre(*view->mh_butClose));
  // The button answers after its press animation, not on the tap itself, so the closing is waited
  // for.
  EXPECT_TRUE(StepsUntil([this] { return !view->_isShowing(); }));
  EXPECT_EQ(ViewOps(), (std::vector<std::string>{"show", "hide"}));
}

// Closed, the views under it get their taps; open, it covers them.
TEST_F(ViewAdInspectorTest, ClosedItTakesNoTapOpenItCoversTheViewsUnderIt) {
  std::vector<EButtonResponse::E> answers;
  auto offer = [&answers] {
    ViewAppQuitTry::_this()->Show([&answers](EButtonResponse::E a) { answers.push_back(a); });
  };
  ViewAppQuitTry* exit = TambroViews::_this()->mc_viewsFullScreens->mc_viewAppQuitTry;
  offer();
  Steps(2);
  // The point is taken while the offer lies open, and the same point is tapped twice: first with
  // the inspector over it, then without.
  const eng::Vec3 later = Centre(*exit->mh_butLaiter);

  Key(SDLK_F10);
  Tap(later);
  // A second is far longer than a button's press, so an empty list means that the tap was blocked
  // and not that its answer is still to come.
  Steps(60);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(view->_isShowing());

  Key(SDLK_F10);
  Tap(later);
  // The same tap now gets through, which also shows that the point was right and that the offer
  // outlived the inspector.
  EXPECT_TRUE(StepsUntil([&answers] { return !answers.empty(); }));
  EXPECT_EQ(answers, (std::vector<EButtonResponse::E>{EButtonResponse::_LAITER}));
}

TEST_F(ViewAdInspectorTest, ListsTheRecordOfEachKind) {
  // These events are recorded before the view opens, so the view has to read the existing record
  // and not just listen for new entries.
  AdTrace::Request(EAdUnitType::_INTERSTITIAL);
  AdTrace::Closed(EAdUnitType::_INTERSTITIAL, EAdUnitStatus::_KIDS_MODE);
  Key(SDLK_F10);
  // The number is the place of the kind's text: 1 is the interstitial and 3 the game top. Text 0
  // has had no event and must say so, which shows that the kinds are not mixed up.
  EXPECT_NE(view->TextOf(1).find("Interstitial: no scheduler"), std::string::npos) << view->TextOf(1);
  EXPECT_NE(view->TextOf(1).find("closed  callback closed  status _KIDS_MODE"), std::string::npos) << view->TextOf(1);
  EXPECT_NE(view->TextOf(0).find("last events: none"), std::string::npos) << view->TextOf(0);
  // What comes while it is open is listed on the next frame.
  AdTrace::Finish(EAdUnitType::_GAME_TOP);
  Step();
  EXPECT_NE(view->TextOf(3).find("closed  callback finish"), std::string::npos) << view->TextOf(3);
}

struct Size {
  int w, h;
};
// Repeats the layout test for two landscape sizes and a portrait one, where the width is scarce.
class ViewAdInspectorLayout : public ViewAdInspectorTest, public ::testing::WithParamInterface<Size> {};

// At each size the title and the close button stand apart inside the screen, the lists' lines break within
// the screen, their letters are at least 14 pixels high, and a full record scrolls.
TEST_P(ViewAdInspectorLayout, FitsAndReadsAndScrolls) {
  Resize(GetParam().w, GetParam().h);
  // The record is filled before the view opens, because only a long list can run past the bottom
  // and give the scroll something to do.
  FillEvents();
  Key(SDLK_F10);
  Step();
  const eng::Vec2 size = TambroViews::_this()->_screenFullSize();
  const eng::Vec3 c = TambroViews::_this()->transform().position();
  const Rect screen = Around(c, size.x, size.y);
  // The view is two units high at every size, so at 720 pixels one unit is 360 pixels and at 1280
  // it is 640.
  const float pixelsPerUnit = float(GetParam().h) / 2;
  eng::Text& title = *view->mh_textTitle;
  // The title is anchored at the middle of its left edge: it reaches its full width to the right
  // of its position, and half its height up and down.
  Rect titleRect{title.transform().position().x, title.transform().position().y - title.height() / 2,
                 title.transform().position().x + title.width(), title.transform().position().y + title.height() / 2};
  const eng::Vec3 close = Centre(*view->mh_butClose);
  const eng::Vec2 box = view->mh_butClose->mh_boxCollider->size();
  Rect closeRect = Around(close, box.x, box.y);
  EXPECT_TRUE(screen.Holds(titleRect));
  EXPECT_TRUE(screen.Holds(closeRect));
  EXPECT_LT(titleRect.right, closeRect.left);
  // The list passes under the header's strip, which stands over it from the list's top up.
  eng::SpriteRenderer& header = *view->mh_spRenHeader;
  // The higher order is drawn on top, so the list lies lowest, the header's strip covers it and
  // the title stands on the strip.
  EXPECT_GT(header.sortingOrder, view->mh_textKinds[0]->sortingOrder);
  EXPECT_LT(header.sortingOrder, title.sortingOrder);
  EXPECT_LE(header.transform().position().y - header.size.y / 2, view->mc_scroll->transform().position().y + 1e-4f);
  EXPECT_GE(header.transform().position().y + header.size.y / 2, screen.top - 1e-4f);
  for (eng::Text* text : view->mh_textKinds) {
    EXPECT_LE(text->transform().position().x + text->width(), screen.right + 1e-4f);
    EXPECT_GE(text->transform().position().x, screen.left);
    // A letter is fontSize * characterSize * 0.1 units high. With 360 pixels to a unit, 14 pixels
    // ask for about 0.039 units; with 640, about 0.022 are enough.
    EXPECT_GE(float(text->fontSize) * text->characterSize * 0.1f * pixelsPerUnit, 14.0f);
  }
  // The list runs past the bottom; a drag up brings its end into view.
  Scroll& scroll = *view->mc_scroll;
  // This point marks the end of the list, and below the screen's bottom it proves that there is
  // something to scroll.
  const float end = scroll.mh_transPointBottonRight->position().y;
  EXPECT_LT(end, screen.bottom);
  const float contentBefore = scroll.mh_transParentPoint->localPosition().y;
  eng::Vec3 from = scroll.transform().position() + eng::Vec3{0.3f, -0.5f, 0};
  Push(eng::PointerEvent::Down, from), Step();
  // Twenty moves of 0.02 make a drag of 0.4 units, each with a frame of its own so the scroll can
  // follow. The content has to move by more than half of that.
  for (int i = 0; i < 20; ++i) {
    from.y += 0.02f;
    Push(eng::PointerEvent::Move, from), Step();
  }
  Push(eng::PointerEvent::Up, from), Step();
  EXPECT_GT(scroll.mh_transParentPoint->localPosition().y, contentBefore + 0.2f);
  EXPECT_TRUE(view->_isShowing());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ViewAdInspectorLayout,
                         ::testing::Values(Size{1280, 720}, Size{1024, 768}, Size{720, 1280}),
                         [](const auto& p) { return std::to_string(p.param.w) + "x" + std::to_string(p.param.h); });

// Without the test configuration there is no view: F10 opens nothing.
class ViewAdInspectorAbsent : public ViewsFixture {};
TEST_F(ViewAdInspectorAbsent, WithoutTheInspectorThereIsNoViewAndF10DoesNothing) {
  BuildViews();
  EXPECT_EQ(ViewAdInspector::_this(), nullptr);
  std::vector<ViewAdInspector*> views;
  // A null `_this()` alone could hide a view that was built without being registered, so the tree
  // is searched as well.
  TambroViews::_this()->gameObject().GetComponentsInChildren(views);
  EXPECT_TRUE(views.empty());
  // The event is put together here because this fixture has no Key; it stands on ViewsFixture so
  // that the inspector is not enabled.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F10;
  eng::SdlEvents::Dispatch(e);
  Steps(2);
  EXPECT_TRUE(Events("view").empty());
}

}  // namespace
}  // namespace test
