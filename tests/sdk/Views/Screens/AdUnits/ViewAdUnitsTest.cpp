/*
 * A minimal ad view is placed on the real full-screen layer and driven by taps on its two buttons.
 * A tap on the redirect button makes the base join click server and path, pass the link to the
 * opener and tell the listener; a tap on the close button tells the listener, hides the view and
 * frees the layer. A recording listener, a recording link handler and the event trace show what
 * happened and in which order. The last two tests need no views: they check the static sizes and
 * click server, and reset the SDK singletons before and after.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/UrlOpener.h"
#include "sdk/Ads/AdsTargets.h"
#include "sdk/Ads/Units/Own/HeardAdUnit.h"
#include "sdk/Net/Records/GlobalSettingTargets.h"
#include "sdk/Views/Screens/AdUnits/AdViewsFixture.h"
#include "sdk/Views/Screens/AdUnits/ViewAdUnits.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/ViewsFixture.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {
namespace {

// The least an ad view adds to the base: it is shown on the full-screen layer.
class BareAdView : public ViewAdUnits {
 public:
  void Init() override { gameObject().SetActive(false); }
  bool SetSprites() override { return true; }
  using ViewAdUnits::Show;
  // The base takes the loader, listener and path first. Then the layer is activated, which turns
  // on its collider, and last the view itself is shown.
  void Show(IOnLoaderAdUnit* loader, IOnClientAdUnit* listener, const std::string& urlClick) override {
    ViewAdUnits::Show(loader, listener, urlClick);
    if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Activated(true);
    AView::Show();
  }
  void SetLanguage() override {}
  void SetPortrait() override {}
  void SetLandscape() override {}
};

// The view is a child of the full-screen layer, with a redirect button on its left and a close
// button on its right. Tests read the listener's calls from unit and the links from opened.
class ViewAdUnitsTest : public ViewsFixture {
 protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    // The views root must exist before the ad view, which is created under its full-screen layer.
    root = BuildViews();
    eng::GameObject* go = eng::GameObject::Create("adView", &root->mc_viewsFullScreens->gameObject());
    go->transform().setLocalPosition({0, 0, -1});  // before the layer's blockers, as the ad views stand
    view = go->AddComponent<BareAdView>();
    view->Init();
    redirect = MakeButton(EButton::_REDIRECT, {-0.4f, 0});
    close = MakeButton(EButton::_CLOSED, {0.4f, 0});
    // Records the link in place of opening it and returns true, so the opener counts it as
    // handled.
    eng::UrlOpener::SetHandler([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The handler holds a pointer to this fixture, so it must go before the fixture does.
    eng::UrlOpener::SetHandler(nullptr);
    ViewsFixture::TearDown();
  }
  AButton* MakeButton(EButton::E role, eng::Vec2 at) {
    eng::GameObject* go = eng::GameObject::Create("button", &view->gameObject());
    go->transform().setLocalPosition({at.x, at.y, 0});
    AButton* b = go->AddComponent<AButton>();
    b->me_button = role;
    // Boxes 0.3 wide centred at -0.4 and 0.4 span -0.55 to -0.25 and 0.25 to 0.55, so a tap on one
    // button cannot land on the other.
    b->mh_boxCollider = go->AddComponent<eng::BoxCollider2D>(eng::Vec2{0.3f, 0.3f});
    return b;
  }
  // A finger on the button, then the frames of its press animation.
  void Press(const AButton* b) {
    Tap(b->transform().position());
    Steps(20);
  }
  void ShowAd(const std::string& urlClick) {
    // The loader may be null here because BareAdView places no pictures.
    view->Show(nullptr, &unit, urlClick);
    Step();
  }
  TambroViews* root = nullptr;
  BareAdView* view = nullptr;
  AButton* redirect = nullptr;
  AButton* close = nullptr;
  HeardAdUnit unit;
  std::vector<std::string> opened;
};

TEST_F(ViewAdUnitsTest, TappingTheCreativeTwiceOpensTheJoinedLinkTwiceAndTheViewStays) {
  ViewAdUnits::SetUrlDomins("https://click.test/r");
  ShowAd("/game7?from=zoo");
  Press(redirect);
  Press(redirect);
  EXPECT_EQ(unit.heard, (std::vector<std::string>{"clicked", "clicked"}));
  // Two equal entries, one for each tap: a click neither closes the view nor uses up the link.
  EXPECT_EQ(opened, (std::vector<std::string>(2, "https://click.test/r/game7?from=zoo")));
  EXPECT_TRUE(view->gameObject().activeSelf());
  ASSERT_FALSE(Events("url").empty());
  EXPECT_EQ(Events("url").back()["op"], "open");
}

TEST_F(ViewAdUnitsTest, AnEmptyClickPathIsIgnored) {
  ViewAdUnits::SetUrlDomins("https://click.test/r");
  ShowAd("");
  Press(redirect);
  EXPECT_TRUE(unit.heard.empty());
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(Events("url").empty());
}

// The server and the path both come from the backend: only the opener's schemes leave the SDK.
TEST_F(ViewAdUnitsTest, AJoinedLinkOutsideTheOpenersSchemesIsRefusedAndNotCountedAsAClick) {
  struct Case {
    const char* server;
    const char* path;
    bool opens;
    const char* url = nullptr;  // as opened, when the path had to be encoded
  };
  const Case cases[] = {
      {"https://click.test", "/a", true},
      {"http://click.test", "/a", true},
      {"market:", "//details?id=zoo", true},
      {"javascript:", "alert(1)", false},
      {"file://", "/etc/passwd", false},
      {"intent:", "//zoo#Intent;end", false},
      {"https://click.test", "/a b", true, "https://click.test/a%20b"},
      {"https://click.test", "/a\n", true, "https://click.test/a%0A"},
      {"javascript:", "alert('a b')", false, "javascript:alert('a%20b')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.server) + c.path);
    ViewAdUnits::SetUrlDomins(c.server);
    // The view and the listener serve every case, so the records start empty each time and the
    // counts below belong to one tap.
    unit.heard.clear(), opened.clear(), trace.clear();
    ShowAd(c.path);
    Press(redirect);
    EXPECT_EQ(unit.heard.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    ASSERT_EQ(Events("url").size(), 1u);
    // A refused link reaches neither listener nor opener but still leaves one trace line, with the
    // link as it would have been opened.
    EXPECT_EQ(Events("url")[0]["op"], c.opens ? "open" : "refused");
    EXPECT_EQ(Events("url")[0]["url"], c.url ? std::string(c.url) : std::string(c.server) + c.path);
  }
}

TEST_F(ViewAdUnitsTest, ClosingTellsClosedThenDestroyOnceFreesTheLayerAndKeepsTheContent) {
  Creative content;  // the base only keeps it
  IOnLoaderAdUnit* loader = &content;
  view->Show(loader, &unit, "/a");
  Step();
  // The layer's collider is on while an ad is up; it must go off again on closing.
  ASSERT_TRUE(root->mc_viewsFullScreens->mh_collider_2D->enabled);
  Press(close);
  EXPECT_EQ(unit.heard, (std::vector<std::string>{"closed", "destroy"}));
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_FALSE(root->mc_viewsFullScreens->mh_collider_2D->enabled);
  EXPECT_EQ(view->_onClientAdUnit(), nullptr);
  // Closing drops the listener but keeps the loader, which is let go only by Destroy() below.
  EXPECT_EQ(view->_onLoaderAdUnit(), loader);
  // The listener is gone: a second close tells nobody.
  view->OnClosing();
  EXPECT_EQ(unit.heard.size(), 2u);
  view->Destroy();
  EXPECT_EQ(view->_onLoaderAdUnit(), nullptr);
}

TEST_F(ViewAdUnitsTest, ANewShowReplacesTheListenerAndThePath) {
  ViewAdUnits::SetUrlDomins("https://click.test");
  ShowAd("/first");
  HeardAdUnit second;
  // There is no close in between: the first listener is replaced silently and hears neither
  // "closed" nor "destroy".
  view->Show(nullptr, &second, "/second");
  Press(redirect);
  EXPECT_TRUE(unit.heard.empty());
  EXPECT_EQ(second.heard, (std::vector<std::string>{"clicked"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://click.test/second"}));
}

// A listener that shows the next ad from its OnClosed keeps that ad on screen.
TEST_F(ViewAdUnitsTest, AnAdShownFromTheClosedCallbackStaysShown) {
  // Calls Show() again from inside the close that is still running, with another listener and
  // path.
  class Reshow : public HeardAdUnit {
   public:
    void OnClosed() override {
      HeardAdUnit::OnClosed();
      if (again) view->Show(nullptr, again, "/next");
    }
    BareAdView* view = nullptr;
    IOnClientAdUnit* again = nullptr;
  };
  Reshow first;
  HeardAdUnit next;
  first.view = view, first.again = &next;
  view->Show(nullptr, &first, "/a");
  Step();
  Press(close);
  // Any closing step that ran after the callback and hid the view, dropped the listener or freed
  // the layer would undo the new ad and fail one of these three checks.
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(view->_onClientAdUnit(), &next);
  EXPECT_TRUE(root->mc_viewsFullScreens->mh_collider_2D->enabled);
}

TEST(ViewAdUnitsStatics, SizesStartAtOneAndTheBackendsSettingsReachThem) {
  // The sizes are static, so values from earlier tests must go before the starting value of 1 can
  // be checked.
  SdkSingletons::ResetAll();
  for (const AdUnitSize* s : {&ViewAdUnits::_bannerSizeIO(), &ViewAdUnits::_bannerSize(), &ViewAdUnits::_interSize()}) {
    EXPECT_EQ(s->_iconHeight(), 1);
    EXPECT_EQ(s->_screenHeight(), 1);
    EXPECT_EQ(s->_screenWidth(), 1);
  }
  // Must come before the settings calls, which reach the sizes through what is registered here.
  ViewAdUnits::RegisterTargets();
  // The first two numbers are height and width for _bannerSizeIO, whose icon height becomes 0. The
  // other three are icon height, screen height and width for _bannerSize.
  GlobalSettingTargets::BannerSizes(100, 640, 90, 110, 400);
  GlobalSettingTargets::InterstitialSizes(180, 720, 1280);
  const AdUnitSize& io = ViewAdUnits::_bannerSizeIO();
  EXPECT_EQ(io._iconHeight(), 0);
  EXPECT_EQ(io._screenHeight(), 100);
  EXPECT_EQ(io._screenWidth(), 640);
  const AdUnitSize& banner = ViewAdUnits::_bannerSize();
  EXPECT_EQ(banner._iconHeight(), 90);
  EXPECT_EQ(banner._screenHeight(), 110);
  EXPECT_EQ(banner._screenWidth(), 400);
  const AdUnitSize& inter = ViewAdUnits::_interSize();
  EXPECT_EQ(inter._iconHeight(), 180);
  EXPECT_EQ(inter._screenHeight(), 720);
  EXPECT_EQ(inter._screenWidth(), 1280);
  SdkSingletons::ResetAll();
}

TEST(ViewAdUnitsStatics, TheClickServerStartsAtItsBuildSettingAndAnEmptyOneKeepsTheLast) {
  SdkSingletons::ResetAll();
  // Kept as a copy, since the setting changes below and the last check compares against the
  // starting value.
  const std::string built = ViewAdUnits::_domenUrlClick();
  // A path is added so that the opener judges a whole link, as a click would give it.
  EXPECT_TRUE(eng::UrlOpener::IsAllowed(built + "/x")) << built;
  ViewAdUnits::RegisterTargets();
  AdsTargets::UrlClick("https://one.test");
  AdsTargets::UrlClick("");
  EXPECT_EQ(ViewAdUnits::_domenUrlClick(), "https://one.test");
  SdkSingletons::ResetAll();
  // The reset brings back the build setting, so a server set in one test does not reach the next.
  EXPECT_EQ(ViewAdUnits::_domenUrlClick(), built);
}

}  // namespace
}  // namespace test
