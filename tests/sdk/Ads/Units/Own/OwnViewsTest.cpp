// The own network's interstitial and banner from the development backend to the
// real views, closed by a tap as a child closes it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/Ads/Units/Own/LoaderAdUnit.h"
#include "sdk/Ads/Units/Own/OwnCreative.h"
#include "sdk/Ads/Units/Own/OwnNetwork.h"
#include "sdk/Ads/Units/OwnLoaders.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/Views/Screens/AdUnits/AdViewsFixture.h"
#include "sdk/Views/Screens/AdUnits/ViewBanner.h"
#include "sdk/Views/Screens/AdUnits/ViewInterstitial.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/ViewsFullScreens.h"
#include "support/DevBackend.h"

namespace test {
namespace {

using Heard = std::vector<std::string>;

// Joins a real loader to the real views: the loader downloads from the backend, Show hands its
// content to a view, and the listener notes what the view reports.
class OwnViewsTest : public AdViewsFixture {
 protected:
  static constexpr int kNetFrames = 4000;  // bound for an answer over loopback, not a timing

  void SetUp() override {
    AdViewsFixture::SetUp();
    Build();
    eng::HttpOptions options;
    options.allowHttp = true;
    eng::HttpClient::Shared().Configure(options);
    const std::string url = DevBackend::Shared().url();
    // The backend client must exist before the first load, since a loader that finds none fails at
    // once.
    NetRequest::Create(eng::GameObject::Create("NetHost"),
                       NetAccount{DevBackend::kAccount, DevBackend::kToken, true, EContentRating::_CHILDREN},
                       BackendAddresses{url, url, url, url, url, url + "/evXX"});
    OwnNetwork::Install();
    LoaderAdUnit::SetUrlDomins(url + "/content/pic", "");
    // Links opened by a tap have a server of their own: "/game1" is appended to this address, not
    // to the backend's.
    ViewAdUnits::SetUrlDomins(kClickServer);
  }
  void TearDown() override {
    // Releases the loader while the views still exist, so that they can let go of its content.
    loader.reset();
    AdViewsFixture::TearDown();
  }
  void NetStep() {
    // Waits briefly for network activity while a request is open, so that the bounded number of
    // steps is not used up before the answer comes.
    if (eng::HttpClient::Shared().inFlight()) eng::HttpClient::Shared().AwaitActivity(5);
    Step();
  }
  // The heard list must be empty on entry, or the loop makes no step. False means another outcome
  // than "loaded", or none within kNetFrames steps.
  bool Loaded(EAdUnitType::E kind, const RuleCrossData& creative) {
    loader = OwnLoaders::Create(kind, &listener);
    loader->Load(EAdNetworkType::_CROSS_PROMOTION, creative, 7);
    for (int i = 0; i < kNetFrames && listener.heard.empty(); ++i) NetStep();
    return listener.heard == Heard{"loaded"};
  }
  // The view holds the loader under this interface, so the cast gives the pointer to compare with.
  IOnLoaderAdUnit* Content() const { return dynamic_cast<IOnLoaderAdUnit*>(loader.get()); }
  std::unique_ptr<IClientAdUnit> loader;
};

TEST_F(OwnViewsTest, ADownloadedInterstitialShowsItsPicturesAndClosesByTheChildsTap) {
  ASSERT_TRUE(Loaded(EAdUnitType::_INTERSTITIAL, OwnCreative("/200x200/i.png", "/1024x500/s.png")));
  // Removes "loaded", so that the lists below begin with what the view reports.
  listener.heard.clear();
  loader->Show(2);
  Step();  // the view's queued step
  ViewInterstitial* view = TambroViews::_this()->mc_viewsFullScreens->mc_viewInterstitial;
  ASSERT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(view->_onLoaderAdUnit(), Content());
  EXPECT_EQ(view->mh_spRenScreen->sprite->rect().w, 1024);
  EXPECT_EQ(view->mh_spRenIcon->sprite->rect().w, 200);
  EXPECT_EQ(listener.heard, Heard{"showing"});
  // Show was given 2 seconds; at 60 steps a second that is 120 steps, and two more pass before the
  // quit button is tapped.
  Steps(2 * 60 + 2);
  Tap(Centre(*view->mh_butQuit->mh_boxCollider));
  Steps(20);
  EXPECT_EQ(listener.heard, (Heard{"showing", "closed", "destroy"}));
  EXPECT_FALSE(view->gameObject().activeSelf());
  // With the layer's collider off, taps reach the game again.
  EXPECT_FALSE(TambroViews::_this()->mc_viewsFullScreens->mh_collider_2D->enabled);
}

// The scheduler gives up on an ad the child never closed by destroying its unit: the ad leaves the
// screen with it, frees the layer, and neither tells of a close nor takes the game's taps.
TEST_F(OwnViewsTest, AnInterstitialWhoseLoaderGoesLeavesTheScreenAndTakesNoMoreTaps) {
  ASSERT_TRUE(Loaded(EAdUnitType::_INTERSTITIAL, OwnCreative("/200x200/i.png", "/1024x500/s.png")));
  listener.heard.clear();
  loader->Show(2);
  Step();
  ViewInterstitial* view = TambroViews::_this()->mc_viewsFullScreens->mc_viewInterstitial;
  ASSERT_TRUE(view->gameObject().activeSelf());
  // The place is read while the picture is still on screen, to be tapped after it has gone.
  const eng::Vec3 picture = Centre(*view->mh_spRenScreen->gameObject().GetComponent<eng::BoxCollider2D>());
  loader->Destroy();
  Steps(2);
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_FALSE(TambroViews::_this()->mc_viewsFullScreens->mh_collider_2D->enabled);
  Tap(picture);
  Steps(20);
  // Neither "closed" nor "destroy" follows, and the tap on the old place adds no "clicked" and
  // opens no link.
  EXPECT_EQ(listener.heard, Heard{"showing"});
  EXPECT_TRUE(Urls().empty());
}

TEST_F(OwnViewsTest, ABannersTapOpensTheJoinedLinkAndItsLoaderGoingLeavesTheViewNothingOfIt) {
  ASSERT_TRUE(Loaded(EAdUnitType::_BANNER, OwnCreative("", "/640x100/s.png")));
  listener.heard.clear();
  loader->Show(30);
  Steps(2);
  ViewBanner* view = TambroViews::_this()->mc_ViewBanner;
  ASSERT_TRUE(view->gameObject().activeSelf());
  // A banner without an icon is drawn by the image-only renderer.
  EXPECT_EQ(view->mh_spRenImageOnly->sprite->rect().w, 640);
  EXPECT_EQ(listener.heard, Heard{"showing"});
  Tap(Centre(*view->mh_coll2DRedirect));
  Steps(20);
  EXPECT_EQ(listener.heard, (Heard{"showing", "clicked"}));
  EXPECT_EQ(Urls(), (std::vector<std::string>{std::string(kClickServer) + "/game1"}));
  loader->Hide();
  // Hide takes effect within the call; no step is needed.
  EXPECT_FALSE(view->gameObject().activeSelf());
  loader.reset();
  // Both pointers must be cleared when the loader dies, because the view outlives it and would
  // otherwise hold freed addresses.
  EXPECT_EQ(view->_onLoaderAdUnit(), nullptr);
  EXPECT_EQ(view->_onClientAdUnit(), nullptr);
}

}  // namespace
}  // namespace test
