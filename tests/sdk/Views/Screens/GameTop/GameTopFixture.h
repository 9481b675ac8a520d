#pragma once
// The game top and its game list on the real views root, with the backend
// client talking to the development backend over loopback, a game-top
// scheduler double that holds the rules the list is built from, and a loader
// double that hands the widget its icon. Frames are stepped with the fixed
// step; while a download is in flight each frame first gives the sockets a
// moment, so game time never races ahead of an answer.

#include <SDL.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Ads/Rules/RuleGameTop.h"
#include "sdk/Ads/Scenario/IScenario.h"
#include "sdk/Ads/Units/Own/HeardAdUnit.h"
#include "sdk/Ads/Units/Own/IOnLoaderAdUnit.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/DevBackendClient.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/TambroConfig.h"
#include "sdk/Views/Screens/AdUnits/AdViewsFixture.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/GameTop/ButtonGameListItem.h"
#include "sdk/Views/Screens/GameTop/GameTopListItem.h"
#include "sdk/Views/Screens/GameTop/ViewGameList.h"
#include "sdk/Views/Screens/GameTop/ViewGameTop.h"
#include "sdk/Views/SdkFader.h"
#include "sdk/Views/ViewsFixture.h"
#include "sdk/Views/ViewsFullScreens.h"
#include "sdk/VivuriDev.h"
#include "support/DevBackend.h"

namespace test {

class GameTopSchedulerDouble : public IScenarioGameTop {
 public:
  RuleList rules;
  std::vector<bool> before;  // what the list told the game, in order

  void SetScenario(RuleList _rules) override { rules = std::move(_rules); }
  void RunLoadNextAdUnit() override {}
  using IScenarioGameTop::Show;
  void Show(DL_OnBeforeShowing, DL_OnDone) override {}
  void Hide() override {}
  void SetGravity(EGravity::E) override {}
  const RuleList& GetARules() const override { return rules; }
  const DL_OnBeforeShowing& _onBeforeShowing() const override { return record_; }

 private:
  DL_OnBeforeShowing record_ = [this](bool b) { before.push_back(b); };
};

class GameTopFixture : public ViewsFixture {
 protected:
  static constexpr int kNetFrames = 4000;  // bound for an answer over loopback, not a timing

  static DevBackend& backend() { return DevBackend::Shared(); }

  void SetUp() override {
    ViewsFixture::SetUp();
    backend().ClearFaults();
    backend().ClearRequests();
    ConfigureLoopbackHttp();
    dbLocal::Create();
    DevInfo::Create("com.toothyzoo.test", EStoreType::_GOOGLE_PLAY);
    DevInfo::_thisW()->OnCreate(1, "client-1", "14", "42");
    eng::GameObject* host = eng::GameObject::Create("NetHost");
    eng::GameObject::DontDestroyOnLoad(host);
    CreateDevBackendClient(host, DevBackendAccount(EContentRating::_CHILDREN));
    Schedulers::mc_gameTop = &scheduler;
    BuildViews();
    gameTop = TambroViews::_this()->mc_viewGameTop;
    list = gameTop->mc_viewGameList;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    loader.icon = eng::Texture::FromSurface(pixels, "icon");
    SDL_FreeSurface(pixels);
  }
  void TearDown() override {
    Schedulers::mc_gameTop = nullptr;
    delete NetRequest::mc_this;
    NetRequest::mc_this = nullptr;
    ViewsFixture::TearDown();
    TambroConfig::Use(TambroConfig{});
    backend().ClearFaults();
  }

  // --- the rules and the facade

  static std::shared_ptr<ARule> Game(const std::string& id, const std::string& title, int paid = 0, int best = 0,
                                     const std::string& icon = "") {
    auto rule = std::make_shared<RuleGameTop>();
    rule->m_ruleCrossData.SetDataFromGameTop(id, "/click/" + id, icon, title, "about " + title, paid, best);
    return rule;
  }
  void Games(int n) {
    for (int i = 0; i < n; ++i) scheduler.rules.push_back(Game("g" + std::to_string(i), "Game " + std::to_string(i)));
  }
  // The ads facade, in kids mode or not.
  void Facade(bool kids) {
    TambroConfig config;
    config.facade.m_isKidsMode = kids;
    TambroConfig::Use(config);
    auto* facade = eng::GameObject::Create("TambroCenter")->AddComponent<VivuriDev>();
    facade->Init();
    facade->SetKidsMode(kids);
    ConfigureLoopbackHttp();  // the facade takes the configuration's network options
  }

  // --- frames

  static size_t InFlight() { return eng::HttpClient::Shared().inFlight(); }
  void NetStep() {
    if (InFlight()) eng::HttpClient::Shared().AwaitActivity(5);
    Step();
  }
  void NetSeconds(float seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) NetStep();
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = kNetFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      NetStep();
    }
    return done();
  }
  bool Faded() const {
    auto* fader = TambroViews::_this()->mc_fader;
    return !fader->fading() && !fader->gameObject().activeSelf();
  }

  // --- the widget and the list, through taps

  // Shows the widget and steps until it stands open.
  void ShowGameTop() {
    gameTop->Show(&loader, &listener, "/top");
    ASSERT_TRUE(StepUntil([this] { return gameTop->_isShowing() && !gameTop->isAnimating(); }, 120));
  }
  eng::BoxCollider2D& RedirectBox() const { return *gameTop->mh_coll2DRedirect; }
  eng::Vec3 BoxCentre(const eng::BoxCollider2D& box) const { return box.transform().TransformPoint(box.localCenter()); }
  // Taps the widget and steps until the list is on screen and the fader clear.
  void OpenList() {
    ShowGameTop();
    Tap(BoxCentre(RedirectBox()));
    ASSERT_TRUE(StepUntil([this] { return list->gameObject().activeSelf() && Faded(); }, 600));
  }
  void CloseList() {
    Tap(BoxCentre(*list->mh_spRenButClosed->mh_boxCollider));
    ASSERT_TRUE(StepUntil([this] { return !list->gameObject().activeSelf() && Faded(); }, 600));
  }
  // Taps an item's install button and steps through its press.
  void Install(GameTopListItem& item) {
    Tap(BoxCentre(*item.mc_buttonGameListItem->mh_boxCollider));
    Steps(30);
  }

  // --- what left the process

  std::vector<std::string> Urls() const {
    std::vector<std::string> out;
    for (const auto& e : Events("url"))
      if (e.value("op", "") == "open") out.push_back(e["url"]);
    return out;
  }
  static std::vector<nlohmann::json> RequestsTo(const std::string& path) {
    std::vector<nlohmann::json> out;
    for (const auto& r : backend().Requests())
      if (r["path"] == path) out.push_back(r);
    return out;
  }
  static std::string Field(const nlohmann::json& request, const std::string& name) {
    for (const auto& f : request["fields"])
      if (f[0] == name) return f[1];
    return "(absent)";
  }

  GameTopSchedulerDouble scheduler;
  Creative loader;
  HeardAdUnit listener;
  ViewGameTop* gameTop = nullptr;
  ViewGameList* list = nullptr;
};

}  // namespace test
