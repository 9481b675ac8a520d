// The own network's loaders against real picture servers: the development
// backend (with its fault knobs) and nginx.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/net/Pictures.h"
#include "sdk/Ads/AdsTargets.h"
#include "sdk/Ads/Units/Own/HeardAdUnit.h"
#include "sdk/Ads/Units/Own/LoaderAdUnit.h"
#include "sdk/Ads/Units/Own/OwnCreative.h"
#include "sdk/Ads/Units/Own/OwnNetwork.h"
#include "sdk/Ads/Units/OwnLoaders.h"
#include "sdk/Net/NetFixture.h"
#include "support/Nginx.h"

namespace test {
namespace {

using Heard = std::vector<std::string>;

// Drives one loader directly, without a real ad unit. The HeardAdUnit is its listener and notes
// outcomes as text, such as "loaded" or "failed 111", which the tests compare as a whole list.
class OwnLoadersTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    OwnNetwork::Install();
    LoaderAdUnit::SetUrlDomins(backend().url() + "/content/pic", backend().url() + "/content/video");
  }
  // The loader goes first: destroying it cancels a download in flight, which is done while the
  // base fixture is still set up.
  void TearDown() override {
    loader.reset();
    NetFixture::TearDown();
  }
  LoaderAdUnit& Make(EAdUnitType::E kind) {
    std::unique_ptr<IClientAdUnit> made = OwnLoaders::Create(kind, &unit);
    // Ownership passes from the interface pointer to one of the concrete class, whose getters the
    // tests need. A loader from an earlier call is destroyed here.
    loader.reset(dynamic_cast<LoaderAdUnit*>(made.release()));
    EXPECT_NE(loader, nullptr);
    return *loader;
  }
  // Loads and steps until the unit hears the outcome, then until every download has ended
  // and a few frames more: a second outcome would show up there.
  void LoadToTheEnd(const RuleCrossData& creative) {
    // The heard list must be empty on entry, or the wait below ends before this load has answered;
    // tests that load twice clear it in between. A failed ASSERT leaves this helper but not the
    // test that called it.
    loader->Load(EAdNetworkType::_CROSS_PROMOTION, creative, 5);
    ASSERT_TRUE(StepUntil([this] { return !unit.heard.empty(); }));
    ASSERT_TRUE(Settle());
    Steps(3);
  }
  // The pictures asked for (the HTTP client may ask again after a dropped connection).
  static size_t PicturesAsked() {
    std::set<std::string> paths;
    for (const auto& r : RequestsTo("")) paths.insert(r["path"].get<std::string>());
    return paths.size();
  }

  // Declared before the loader, so that it is destroyed after it: the loader is given its address.
  HeardAdUnit unit;
  std::unique_ptr<LoaderAdUnit> loader;
};

// One row gives the kind and its creative, a fault for one picture, and what must be left
// afterwards. The last three flags tell which picture getters return something, also after a
// failure.
struct BackendCase {
  const char* name;
  EAdUnitType::E kind;
  const char* icon;
  const char* screen;
  const char* faultPath;  // "" for none
  const char* fault;
  const char* outcome;
  size_t downloads;  // pictures asked for
  bool icon_, screen_, screenOnly_;
};

class OwnLoaderOutcomes : public OwnLoadersTest, public ::testing::WithParamInterface<BackendCase> {};

// The whole list is compared after the extra steps of LoadToTheEnd, so a second outcome fails the
// test just as a wrong code does.
TEST_P(OwnLoaderOutcomes, EndsOnceWithItsCode) {
  const BackendCase& c = GetParam();
  // Rows give the path as the creative has it; the backend wants it with the content prefix. The
  // 404 is passed along whatever fault the row names.
  if (*c.faultPath)
    backend().SetFault(std::string("/content/pic") + c.faultPath, {{"fault", c.fault}, {"status", 404}});
  Make(c.kind);
  LoadToTheEnd(OwnCreative(c.icon, c.screen));
  EXPECT_EQ(unit.heard, Heard{c.outcome});
  EXPECT_EQ(PicturesAsked(), c.downloads);
  EXPECT_EQ(loader->GetIcon() != nullptr, c.icon_);
  EXPECT_EQ(loader->GetScreen() != nullptr, c.screen_);
  EXPECT_EQ(loader->GetScreenOnly() != nullptr, c.screenOnly_);
  EXPECT_EQ(loader->GetVideoClip(), nullptr);
}

// The pictures are asked for one after the other, so a failed icon leaves the count at 1 and the
// second picture unasked. In these rows 100 goes with missing paths, 111 with the icon, 112 with
// the picture after an icon, and 103 with a banner's lone picture; the game top has 1001 without
// an icon path and 1010 for a failed icon. After a 112 the icon is still held:
// BannerPictureMissingAfterItsIcon asks for 2 pictures and keeps the first.
const BackendCase kBackendCases[] = {
    {"BannerIconAndPicture", EAdUnitType::_BANNER, "/64x64/i.png", "/320x50/s.png", "", "", "loaded", 2, true, true,
     false},
    {"BannerPictureOnly", EAdUnitType::_BANNER, "", "/320x50/s.png", "", "", "loaded", 1, false, false, true},
    {"BannerWithoutPaths", EAdUnitType::_BANNER, "", "", "", "", "failed 100", 0, false, false, false},
    {"BannerIconMissing", EAdUnitType::_BANNER, "/64x64/i.png", "/320x50/s.png", "/64x64/i.png", "status", "failed 111",
     1, false, false, false},
    {"BannerPictureMissingAfterItsIcon", EAdUnitType::_BANNER, "/64x64/i.png", "/320x50/s.png", "/320x50/s.png",
     "status", "failed 112", 2, true, false, false},
    {"BannerPictureOnlyOversized", EAdUnitType::_BANNER, "", "/320x50/s.png", "/320x50/s.png", "png_huge", "failed 103",
     1, false, false, false},
    {"BannerPictureOnlyBroken", EAdUnitType::_BANNER, "", "/320x50/s.png", "/320x50/s.png", "reset", "failed 103", 1,
     false, false, false},
    {"InterstitialIconAndPicture", EAdUnitType::_INTERSTITIAL, "/128x128/i.png", "/1280x720/s.png", "", "", "loaded", 2,
     true, true, false},
    {"InterstitialWithoutIcon", EAdUnitType::_INTERSTITIAL, "", "/1280x720/s.png", "", "", "failed 100", 0, false,
     false, false},
    {"InterstitialIconEmptyBody", EAdUnitType::_INTERSTITIAL, "/128x128/i.png", "/1280x720/s.png", "/128x128/i.png",
     "empty", "failed 111", 1, false, false, false},
    {"InterstitialPictureOversized", EAdUnitType::_INTERSTITIAL, "/128x128/i.png", "/1280x720/s.png", "/1280x720/s.png",
     "png_huge", "failed 112", 2, true, false, false},
    // Ready on its pictures: a reward that waited for a video nobody asks for would never load.
    {"RewardIconAndPicture", EAdUnitType::_REWARD, "/128x128/i.png", "/720x1280/s.png", "", "", "loaded", 2, true, true,
     false},
    {"RewardWithoutIcon", EAdUnitType::_REWARD, "", "/720x1280/s.png", "", "", "failed 100", 0, false, false, false},
    {"RewardPictureClosed", EAdUnitType::_REWARD, "/128x128/i.png", "/720x1280/s.png", "/720x1280/s.png", "close",
     "failed 112", 2, true, false, false},
    {"GameTopIconOnly", EAdUnitType::_GAME_TOP, "/128x128/g.png", "", "", "", "loaded", 1, true, false, false},
    {"GameTopWithoutIcon", EAdUnitType::_GAME_TOP, "", "/128x128/g.png", "", "", "failed 1001", 0, false, false, false},
    {"GameTopIconMissing", EAdUnitType::_GAME_TOP, "/128x128/g.png", "", "/128x128/g.png", "status", "failed 1010", 1,
     false, false, false},
};
// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(DevBackend, OwnLoaderOutcomes, ::testing::ValuesIn(kBackendCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(OwnLoadersTest, TheLoadedContentIsTheCreativesPicturesAndTexts) {
  Make(EAdUnitType::_INTERSTITIAL);
  // The backend makes a picture of the size its path names. Width and height differ in both, so
  // swapped sides would be noticed.
  LoadToTheEnd(OwnCreative("/100x80/i.png", "/640x360/s.png"));
  ASSERT_EQ(unit.heard, Heard{"loaded"});
  EXPECT_EQ(loader->GetIcon()->width(), 100);
  EXPECT_EQ(loader->GetIcon()->height(), 80);
  EXPECT_EQ(loader->GetScreen()->width(), 640);
  EXPECT_EQ(loader->GetScreen()->height(), 360);
  EXPECT_EQ(loader->GetTitle(), "Zoo");
  EXPECT_EQ(loader->GetDescription(), "A game");
  // The icon first, then the picture, each from the image server.
  auto requests = RequestsTo("");
  // An ASSERT, because the lines below index both entries.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0]["path"], "/content/pic/100x80/i.png");
  EXPECT_EQ(requests[1]["path"], "/content/pic/640x360/s.png");
}

// A picture that is slow still loads; one whose server sends nothing ends on the client's stall
// time-out, shortened here so that the test does not wait long for it.
TEST_F(OwnLoadersTest, ASlowPictureLoadsAndABlackHoledOneFails) {
  backend().SetFault("/content/pic/64x64/slow.png", {{"fault", "delay"}, {"seconds", 0.5}});
  // With after_bytes at 0 not even the first byte of an answer arrives, so nothing but the
  // client's own time-out can end this download.
  backend().SetFault("/content/pic/64x64/hole.png", {{"fault", "stall"}, {"after_bytes", 0}});
  Make(EAdUnitType::_GAME_TOP);
  LoadToTheEnd(OwnCreative("/64x64/slow.png", ""));
  EXPECT_EQ(unit.heard, Heard{"loaded"});
  // Without this the second LoadToTheEnd would see the first "loaded" and stop waiting at once.
  unit.heard.clear();
  // Set only after the slow picture has loaded, so that the shorter limit concerns the stalled one
  // alone. The same loader is used again.
  ConfigureHttp(1);
  LoadToTheEnd(OwnCreative("/64x64/hole.png", ""));
  EXPECT_EQ(unit.heard, Heard{"failed 1010"});
}

// Destroying mid-download, destroying the loader, or a new load each stop the download in flight,
// and the stopped one is never heard of.
TEST_F(OwnLoadersTest, AStoppedDownloadIsCancelledAndCallsNothingBack) {
  backend().SetFault("/content/pic/64x64/late.png", {{"fault", "delay"}, {"seconds", 2}});
  enum class Stop { Destroy, Delete, NewLoad };
  for (Stop stop : {Stop::Destroy, Stop::Delete, Stop::NewLoad}) {
    SCOPED_TRACE(int(stop));
    unit.heard.clear();
    // A new loader for each round, since the Delete round leaves none behind.
    Make(EAdUnitType::_BANNER);
    loader->Load(EAdNetworkType::_CROSS_PROMOTION, OwnCreative("/64x64/late.png", "/320x50/s.png"), 5);
    // Ensures that there is a download to stop; otherwise the check for 0 in flight below would
    // pass without proving anything.
    ASSERT_TRUE(StepUntil([] { return inFlight() == 1; }));
    EXPECT_TRUE(loader->_isDownloading());
    if (stop == Stop::Destroy) loader->Destroy();
    if (stop == Stop::Delete) loader.reset();
    // A banner without paths fails with 100 and asks for nothing, so a request still in flight
    // afterwards could only be the old one.
    if (stop == Stop::NewLoad) loader->Load(EAdNetworkType::_CROSS_PROMOTION, OwnCreative("", ""), 6);
    // Checked before another step is made: the cancel takes effect within the stopping call
    // itself.
    EXPECT_EQ(inFlight(), 0u);
    ASSERT_TRUE(Settle());
    Steps(3);
    // Only the new load's own answer, which needs no download.
    EXPECT_EQ(unit.heard, stop == Stop::NewLoad ? Heard{"failed 100"} : Heard{});
  }
}

TEST_F(OwnLoadersTest, WithoutABackendClientALoadFailsAtOnce) {
  Make(EAdUnitType::_INTERSTITIAL);
  // The pointer is cleared as well as the object deleted, since a loader that found the old
  // address would use freed memory.
  delete NetRequest::mc_this;
  NetRequest::mc_this = nullptr;
  loader->Load(EAdNetworkType::_CROSS_PROMOTION, OwnCreative("/64x64/i.png", "/64x64/s.png"), 5);
  // Heard without a single step, so the unit is called from inside Load. The code is the one an
  // icon that fails to download gives.
  EXPECT_EQ(unit.heard, Heard{"failed 111"});
}

TEST_F(OwnLoadersTest, TheBackendsContentServersReplaceTheDefaultsUnlessEmpty) {
  // Clears the addresses that SetUp put in place, so that the built-in defaults can be read.
  SdkSingletons::ResetAll();
  const std::string image = LoaderAdUnit::_domenUrlImage(), video = LoaderAdUnit::_domenUrlVideo();
  // rfind with position 0 can match only at the start, so this asks whether the address begins
  // with https.
  EXPECT_EQ(image.rfind("https://", 0), 0u) << image;
  EXPECT_EQ(video.rfind("https://", 0), 0u) << video;
  OwnNetwork::Install();
  AdsTargets::UrlDomins("http://pics.test", "");
  EXPECT_EQ(LoaderAdUnit::_domenUrlImage(), "http://pics.test");
  EXPECT_EQ(LoaderAdUnit::_domenUrlVideo(), video);
  AdsTargets::UrlDomins("", "http://clips.test");
  EXPECT_EQ(LoaderAdUnit::_domenUrlImage(), "http://pics.test");
  EXPECT_EQ(LoaderAdUnit::_domenUrlVideo(), "http://clips.test");
}

// --- nginx: files on a real web server, over plain http and over TLS.

struct NginxCase {
  const char* name;
  EAdUnitType::E kind;
  const char* file;  // served as the picture that decides the outcome
  const char* outcome;
};

// The parameter pairs a row with a flag, true for TLS and false for plain http.
class OwnLoaderNginx : public OwnLoadersTest, public ::testing::WithParamInterface<std::tuple<NginxCase, bool>> {
 protected:
  void SetUp() override {
    // The base class points the loaders at the development backend; the last line of this SetUp
    // redirects them to nginx, so the order matters.
    OwnLoadersTest::SetUp();
    const Nginx& nginx = Nginx::Shared();
    // The skip returns from SetUp and the test body is not run, so a machine without a working
    // nginx skips these tests and shows the reason.
    if (!nginx.running()) GTEST_SKIP() << nginx.error();
    nginx.Serve("/own/icon.png", EncodedPicture(96, 96, Encoding::Png));
    nginx.Serve("/own/good.jpg", EncodedPicture(1280, 720, Encoding::Jpeg));
    // Two pictures on either side of the size limit: a side of 4096 is to load, one of 4097 to
    // fail. The other side is just 2, which keeps the files small.
    nginx.Serve("/own/side4096.png", EncodedPicture(4096, 2, Encoding::Png));
    nginx.Serve("/own/side4097.png", EncodedPicture(4097, 2, Encoding::Png));
    nginx.Serve("/own/tall.png", PngHeader(16, 60000));
    nginx.Serve("/own/text.png", "<html>not a picture</html>");
    std::string broken = EncodedPicture(32, 32, Encoding::Png);
    // The first 40 bytes stay intact, which covers the PNG signature and header chunk (8 + 25 = 33
    // bytes), and so do the last 20. The file thus still looks like a 32 by 32 picture and fails
    // on its data.
    for (size_t i = 40; i < broken.size() - 20; ++i) broken[i] = char(broken[i] ^ 0x5a);
    nginx.Serve("/own/broken.png", broken);
    bool tls = std::get<1>(GetParam());
    ConfigureHttp(5, nginx.caFile());
    // Replaces the address set by the base class: "/good.jpg" is now asked for as /own/good.jpg.
    LoaderAdUnit::SetUrlDomins((tls ? nginx.trustedUrl() : nginx.plainUrl()) + "/own", "");
  }
};

TEST_P(OwnLoaderNginx, EndsOnceWithItsCode) {
  const NginxCase& c = std::get<0>(GetParam());
  Make(c.kind);
  // The banner and the game top decide on their first picture, the interstitial on its second.
  bool second = c.kind == EAdUnitType::_INTERSTITIAL;
  // The interstitial is given a good icon, so that its code comes from the file under test. The
  // banner has no icon path and so takes its picture-only way, which is why its rows expect 103
  // where the interstitial's expect 112.
  LoadToTheEnd(second                           ? OwnCreative("/icon.png", c.file)
               : c.kind == EAdUnitType::_BANNER ? OwnCreative("", c.file)
                                                : OwnCreative(c.file, ""));
  EXPECT_EQ(unit.heard, Heard{c.outcome});
}

// The same file gives a different code by kind: side4097.png is 112 as an interstitial's picture
// and 103 as a banner's.
const NginxCase kNginxCases[] = {
    {"InterstitialJpeg", EAdUnitType::_INTERSTITIAL, "/good.jpg", "loaded"},
    {"InterstitialAt4096", EAdUnitType::_INTERSTITIAL, "/side4096.png", "loaded"},
    {"InterstitialAbove4096", EAdUnitType::_INTERSTITIAL, "/side4097.png", "failed 112"},
    {"InterstitialMissing", EAdUnitType::_INTERSTITIAL, "/none.png", "failed 112"},
    {"InterstitialBroken", EAdUnitType::_INTERSTITIAL, "/broken.png", "failed 112"},
    {"BannerAbove4096", EAdUnitType::_BANNER, "/side4097.png", "failed 103"},
    {"BannerNotAPicture", EAdUnitType::_BANNER, "/text.png", "failed 103"},
    {"BannerAt4096", EAdUnitType::_BANNER, "/side4096.png", "loaded"},
    {"GameTopTallHeader", EAdUnitType::_GAME_TOP, "/tall.png", "failed 1010"},
    {"GameTopMissing", EAdUnitType::_GAME_TOP, "/none.png", "failed 1010"},
    {"GameTopGood", EAdUnitType::_GAME_TOP, "/icon.png", "loaded"},
};
// Combine pairs the 11 rows with both values of the flag, which makes 22 tests.
INSTANTIATE_TEST_SUITE_P(Nginx, OwnLoaderNginx, ::testing::Combine(::testing::ValuesIn(kNginxCases), ::testing::Bool()),
                         [](const auto& p) {
                           // The suffix keeps the two runs of a row apart, as in
                           // InterstitialJpegTls and InterstitialJpegHttp; equal names would be
                           // refused.
                           return std::string(std::get<0>(p.param).name) + (std::get<1>(p.param) ? "Tls" : "Http");
                         });

}  // namespace
}  // namespace test
