#pragma once
// The base of the own network's creative loaders: downloads a creative's
// pictures from the image server, reports the result to its ad unit, and on
// showing hands itself (the content), the ad unit and the click path to the
// view of its kind. Every load ends once, with OnLoaded or OnFailedToLoad; a
// new load, Destroy or the loader's end stops the download in flight.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/Ads/Units/IClientAdUnit.h"
#include "sdk/Ads/Units/IOnClientAdUnit.h"
#include "sdk/Ads/Units/Own/IOnLoaderAdUnit.h"
#include "sdk/Ads/Units/Own/OwnAdViews.h"
#include "sdk/Ads/Units/Own/OwnDownload.h"

class LoaderAdUnit : public IClientAdUnit, public IOnLoaderAdUnit {
 public:
  // Failure codes reported with OnFailedToLoad.
  static constexpr int32_t kNoPicture = 100;         // no path to load
  static constexpr int32_t kIconFailed = 111;        // the icon did not download
  static constexpr int32_t kScreenFailed = 112;      // the large picture did not download
  static constexpr int32_t kScreenOnlyFailed = 103;  // the picture-only banner's picture did not download

  static const std::string& _domenUrlImage();
  static const std::string& _domenUrlVideo();
  // Each non-empty address replaces its server's; an empty one keeps it.
  static void SetUrlDomins(const std::string& _domenUrlImage, const std::string& _domenUrlVideo);

  ~LoaderAdUnit() override;

  const std::string& GetTitle() const override { return m_ruleCrossData.m_title; }
  const std::string& GetDescription() const override { return m_ruleCrossData.m_description; }
  std::shared_ptr<eng::Texture> GetIcon() const override { return m_icon; }
  std::shared_ptr<eng::Texture> GetScreen() const override { return m_screen; }
  std::shared_ptr<eng::Texture> GetScreenOnly() const override { return nullptr; }
  std::shared_ptr<const std::string> GetVideoClip() const override { return nullptr; }

  // The icon has come (nullptr: it failed).
  virtual void OnLoadIcon(std::shared_ptr<eng::Texture> _icon);
  // Every picture of the creative is here.
  virtual void OnLoadedDone();

  void SetGravity(EGravity::E) override {}
  // Outside networks' loads: the own network has no ad unit ids.
  void Load(const std::string&, int32_t) override {}
  // Drops the previous content, keeps the creative, then the kind's downloads.
  void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData& _ruleCrossData, int32_t _ruleId) final;
  // Drops the pictures and has the view forget them.
  void Destroy() override;

  const RuleCrossData& _ruleCrossData() const { return m_ruleCrossData; }
  bool _isDownloading() const { return m_download.running(); }

 protected:
  LoaderAdUnit(EAdUnitType::E kind, IOnClientAdUnit* onClientAdUnit);

  // The kind's downloads of m_ruleCrossData.
  virtual void LoadCreative() = 0;
  // Downloads image server + `path`; the handler hears the texture or nullptr.
  void Download(const std::string& path, Dl_OnLoadTexture onLoad);
  // The icon, then OnLoadIcon.
  void LoadIcon();
  void Fail(int32_t code, const std::string& message);
  // Stops the download and drops the pictures; the view is not touched.
  virtual void DropContent();
  // Hands this content to the kind's view; false when none took it. A full-screen ad without a
  // view fails its show at once (code 13).
  bool ShowOnView(int32_t time);
  void HideView() const;
  // The banner and the game top: the first show on a view after a load reports OnShowing;
  // showing again after a pause does not.
  void ShowCountedOnce(int32_t time);

  EAdUnitType::E me_adUnitType;
  RuleCrossData m_ruleCrossData;
  std::shared_ptr<eng::Texture> m_icon;
  std::shared_ptr<eng::Texture> m_screen;
  IOnLoaderAdUnit* mi_onLoaderAdUnit = this;
  IOnClientAdUnit* mi_onClientAdUnit = nullptr;
  bool m_isFirstShowAfterLoading = false;
  OwnDownload m_download;

 private:
  void Release(IOnClientAdUnit* listener);
};
