/*
 * Downloads an own-network creative and hands it to the view of its kind. Load drops the old
 * content, copies the creative and calls the subclass's LoadCreative; the shared path fetches the
 * icon, then the large picture, then calls OnLoadedDone, and the first failure ends it. Showing
 * passes this object itself to the view as the content, so the view has to be released before the
 * loader goes.
 */
#include "sdk/Ads/Units/Own/LoaderAdUnit.h"

#include <utility>

#include "engine/core/Log.h"
#include "sdk/Ads/Enums/EAdUnitLoadFailed.h"
#include "sdk/Net/UrlText.h"
#include "sdk/SdkSingletons.h"

namespace {
struct Servers {
  std::string image = TZ_AD_IMAGE_SERVER;
  std::string video = TZ_AD_VIDEO_SERVER;
};

Servers& Current() {
  static Servers servers;
  static bool registered = false;
  // The reset puts the built-in addresses back, undoing SetUrlDomins for all loaders.
  SdkSingletons::AddResetOnce(registered, [] { servers = {}; });
  return servers;
}
}  // namespace

const std::string& LoaderAdUnit::_domenUrlImage() { return Current().image; }
const std::string& LoaderAdUnit::_domenUrlVideo() { return Current().video; }

void LoaderAdUnit::SetUrlDomins(const std::string& _domenUrlImage, const std::string& _domenUrlVideo) {
  if (!_domenUrlImage.empty()) Current().image = _domenUrlImage;
  if (!_domenUrlVideo.empty()) Current().video = _domenUrlVideo;
}

LoaderAdUnit::LoaderAdUnit(EAdUnitType::E kind, IOnClientAdUnit* onClientAdUnit)
    : me_adUnitType(kind), mi_onClientAdUnit(onClientAdUnit) {}

// The view must not keep pointers to this loader or to its ad unit, which goes with it.
LoaderAdUnit::~LoaderAdUnit() { Release(mi_onClientAdUnit); }

void LoaderAdUnit::Load(EAdNetworkType::E, const RuleCrossData& _ruleCrossData, int32_t) {
  // Comes before the copy, so a download in flight, whose handler reads m_ruleCrossData, is
  // cancelled while that still describes its own creative.
  DropContent();
  m_ruleCrossData = _ruleCrossData;
  LoadCreative();
}

void LoaderAdUnit::Download(const std::string& path, Dl_OnLoadTexture onLoad) {
  // The server is read at each start, so a changed address applies from the next download on. Only
  // the path is encoded.
  m_download.Start(_domenUrlImage() + UrlText::EncodeAddress(path), std::move(onLoad));
}

void LoaderAdUnit::LoadIcon() {
  Download(m_ruleCrossData.m_urlIcon, [this](std::shared_ptr<eng::Texture> icon) { OnLoadIcon(std::move(icon)); });
}

void LoaderAdUnit::OnLoadIcon(std::shared_ptr<eng::Texture> _icon) {
  if (!_icon) return Fail(kIconFailed, "icon " + m_ruleCrossData.m_urlIcon + " not downloaded");
  m_icon = std::move(_icon);
  // Started only once the icon is here. If the picture fails, m_icon stays set until the next
  // DropContent.
  Download(m_ruleCrossData.m_urlScreen, [this](std::shared_ptr<eng::Texture> screen) {
    if (!screen) return Fail(kScreenFailed, "picture " + m_ruleCrossData.m_urlScreen + " not downloaded");
    m_screen = std::move(screen);
    OnLoadedDone();
  });
}

void LoaderAdUnit::OnLoadedDone() {
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnLoaded();
}

void LoaderAdUnit::Fail(int32_t code, const std::string& message) {
  eng::Log::Warning("SDK: own " + EAdUnitType::GetString(me_adUnitType) + " creative " + m_ruleCrossData.m_tambroAdId +
                    ": " + message + " (" + std::to_string(code) + ")");
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnFailedToLoad(code, message);
}

void LoaderAdUnit::DropContent() {
  m_download.Cancel();
  m_icon.reset();
  m_screen.reset();
  // Content dropped before its first show must not count as a showing later.
  m_isFirstShowAfterLoading = false;
}

void LoaderAdUnit::Destroy() {
  DropContent();
  // The ad unit outlives this call, so no listener is named, unlike in the destructor.
  Release(nullptr);
}

void LoaderAdUnit::Release(IOnClientAdUnit* listener) {
  if (const OwnAdViews::View* view = OwnAdViews::Of(me_adUnitType); view && view->release)
    view->release(mi_onLoaderAdUnit, listener);
}

bool LoaderAdUnit::ShowOnView(int32_t time) {
  const OwnAdViews::View* view = OwnAdViews::Of(me_adUnitType);
  // Unlike release and hide, show is called without a check, so every registered view must supply
  // it.
  if (view && view->show(mi_onLoaderAdUnit, mi_onClientAdUnit, m_ruleCrossData.m_urlClick, time)) return true;
  eng::Log::Error("SDK: no view draws the own network's " + EAdUnitType::GetString(me_adUnitType));
  // Told as the plug-in tells a failed show, so that whoever waits for a full-screen ad is answered.
  bool fullScreen = me_adUnitType == EAdUnitType::_INTERSTITIAL || me_adUnitType == EAdUnitType::_REWARD;
  // A banner or game top gets only the log line and the false result, which ShowCountedOnce takes
  // as not shown.
  if (fullScreen && mi_onClientAdUnit)
    mi_onClientAdUnit->OnFailedToLoad(EAdUnitLoadFailed::_ERROR_SHOW_ERROR, "no view draws the ad");
  return false;
}

void LoaderAdUnit::HideView() const {
  if (const OwnAdViews::View* view = OwnAdViews::Of(me_adUnitType); view && view->hide) view->hide();
}

// Nothing drawn is nothing shown: the showing counts once a view has the ad.
void LoaderAdUnit::ShowCountedOnce(int32_t time) {
  // ShowOnView must stand first: with the tests swapped, a second show after a pause would return
  // before drawing. As it is, the first show draws and reports, and the second only draws.
  if (!ShowOnView(time) || !m_isFirstShowAfterLoading) return;
  // Cleared before the report, so a show started from OnShowing is not counted twice.
  m_isFirstShowAfterLoading = false;
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnShowing();
}
