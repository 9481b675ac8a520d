#pragma once
// The SDK's configuration: the SDK centre's and the ads facade's settings, the
// backend's six base addresses and the network options, read once at start-up
// from resources/Tambro/config.json (or --config FILE). The members of the
// file are the fields' names without their prefix ("m_isAdmob" is "isAdmob").
//
// A file that is missing, is not JSON, has a member of the wrong type or a
// value out of its range is not used at all: one error line names the file and
// the member, and the game runs offline on the defaults below (no backend).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "sdk/Ads/AdUnits/AdUnitsSettings.h"
#include "sdk/TambroDelegates.h"
#include "sdk/VivuriDevSettings.h"

// The SDK centre's settings.
struct TambroCenterSettings {
  std::string m_eventsUID;  // empty: no events channel
  std::string m_developerName;
  std::string m_urlYourSite;
  bool m_isNotification = false;
  bool m_isAddNotificationDefault = false;
};

// The backend's base addresses; empty: that service is not reached.
struct BackendAddresses {
  static constexpr const char* kShardPlaceholder = "XX";  // the events channel puts the shard here

  std::string mediation;
  std::string mirror;
  std::string adEvent;
  std::string session;
  std::string crashReport;
  std::string events;

  // The six with their members' names, in this order.
  std::array<std::pair<const char*, const std::string*>, 6> all() const {
    return {{{"mediation", &mediation},
             {"mirror", &mirror},
             {"adEvent", &adEvent},
             {"session", &session},
             {"crashReport", &crashReport},
             {"events", &events}}};
  }
};

// Options of the HTTP client.
struct NetSettings {
  std::string caFile;      // an extra CA bundle (tests); empty: the system's store
  bool allowHttp = false;  // plain http (the development backend only)
};

// The desktop's stand-ins for the phone's platform services.
struct PlatformSettings {
  // The notification permission, as eng::NotificationPermission: 0 granted, 1 denied, 2 asked for
  // at the first start and granted from the next (a phone's usual course).
  int32_t notificationPermission = 2;
  bool analyticsAvailable = true;  // the analytics client's dependencies
};

class TambroConfig {
 public:
  static constexpr const char* kFile = "Tambro/config.json";  // in the resource tree

  TambroCenterSettings centre;
  VivuriDevSettings facade;
  AdUnitsSettings adUnitsAndroid;                            // the build's own ids
  AdUnitsSettings adUnitsTest = AdUnitsSettings::TestIds();  // while the facade is testing
  BackendAddresses backend;
  NetSettings net;
  PlatformSettings platform;

  // Reads `file`; on any fault logs one error line and answers nullopt (the
  // caller goes on with the defaults). The account id and the access token are
  // registered as secrets before anything of the file can reach the log.
  static std::optional<TambroConfig> Load(const std::filesystem::path& file);
  // The file used when --config names none.
  static std::filesystem::path DefaultFile();

  // Whether any of the six base addresses is set.
  bool hasBackend() const;

  // The configuration of this process, kept for the SDK's start-up; its net
  // section configures the shared HTTP client at once.
  static void Use(TambroConfig config);
  static const TambroConfig& _this();
};

template <class R>
void Fields(R& r, TambroColor& c) {
  r.Float("r", c.r);
  r.Float("g", c.g);
  r.Float("b", c.b);
  r.Float("a", c.a);
}

template <class R>
void Fields(R& r, TambroCenterSettings& s) {
  r.String("eventsUID", s.m_eventsUID);
  r.String("developerName", s.m_developerName);
  r.String("urlYourSite", s.m_urlYourSite);
  r.Bool("isNotification", s.m_isNotification);
  r.Bool("isAddNotificationDefault", s.m_isAddNotificationDefault);
}

template <class R>
void Fields(R& r, VivuriDevSettings& s) {
  r.Bool("isTesting", s.m_isTesting);
  r.String("vivuriDevAccountId", s.m_vivuriDevAccountId);
  r.String("vivuriDevToken", s.m_vivuriDevToken);
  r.Bool("isKidsMode", s.m_isKidsMode);
  r.Int("contentRating", s.me_contentRating);
  r.Int("storeType", s.me_storeType);
  r.String("GooglePlay_PackageName", s.m_GooglePlay_PackageName);
  r.String("Huawei_AppID", s.m_Huawei_AppID);
  r.String("Apple_AppID", s.m_Apple_AppID);
  r.String("Amazon_PackageName", s.m_Amazon_PackageName);
  r.Bool("isCrossPromotion", s.m_isCrossPromotion);
  r.Bool("isTambroAdvertising", s.m_isTambroAdvertising);
  r.Bool("isExchange", s.m_isExchange);
  r.Bool("isAdmob", s.m_isAdmob);
  r.Bool("isFacebook", s.m_isFacebook);
  r.Bool("isEngineAds", s.m_isEngineAds);
  r.Bool("isHuAds", s.m_isHuAds);
  r.Bool("isAppLovin", s.m_isAppLovin);
  r.Bool("isIronSource", s.m_isIronSource);
  r.Bool("isGameOffers", s.m_isGameOffers);
  r.Bool("bannerIsUse", s.m_bannerIsUse);
  r.Bool("isBackground", s.m_isBackground);
  r.Record("backgroungColor", s.m_backgroungColor);
  r.Int("bannerGravity", s.me_bannerGravity);
  r.Bool("interstitialIsUse", s.m_interstitialIsUse);
  r.Int("interstitialPeriodShow", s.m_interstitialPeriodShow);
  r.Bool("rewardIsUse", s.m_rewardIsUse);
  r.Bool("gameTopIsUse", s.m_gameTopIsUse);
}

template <class R>
void Fields(R& r, BackendAddresses& a) {
  r.String("mediation", a.mediation);
  r.String("mirror", a.mirror);
  r.String("adEvent", a.adEvent);
  r.String("session", a.session);
  r.String("crashReport", a.crashReport);
  r.String("events", a.events);
}

template <class R>
void Fields(R& r, NetSettings& n) {
  r.String("caFile", n.caFile);
  r.Bool("allowHttp", n.allowHttp);
}

template <class R>
void Fields(R& r, PlatformSettings& p) {
  r.Int("notificationPermission", p.notificationPermission);
  r.Bool("analyticsAvailable", p.analyticsAvailable);
}

template <class R>
void Fields(R& r, TambroConfig& c) {
  r.Record("TambroCenter", c.centre);
  r.Record("VivuriDev", c.facade);
  r.Record("AdUnitsAndroid", c.adUnitsAndroid);
  r.Record("AdUnitsDummyAndroid", c.adUnitsTest);
  r.Record("backend", c.backend);
  r.Record("net", c.net);
  r.Record("platform", c.platform);
}
