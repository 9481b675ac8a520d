#pragma once
// The game top scheduler: its rules are never used up, so every load draws
// one of them at random; it is shown only in kids mode. A game top that
// failed to load is loaded again when the game asks for it (the unit's
// request lock keeps the rate down). A request lives from the game's Show to
// its Hide and is answered then; one that comes while another lives is
// finished at once, the live one keeping its own callbacks.

#include <optional>

#include "sdk/Ads/Scenario/Scenario.h"

class ScenarioGameTop final : public Scenario, public IScenarioGameTop {
 public:
  static inline ScenarioGameTop* mc_this = nullptr;
  static void Create();

  ScenarioGameTop() : Scenario(EAdUnitType::_GAME_TOP) {}
  ~ScenarioGameTop() override;

  void RunLoadNextAdUnit() override;
  void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void Show() override;
  void Hide() override;
  void SetGravity(EGravity::E _eGravity) override;
  void OnLoaded() { Show(); }
  bool _isStartered() const override { return m_isStartered; }
  bool _isShowing() const { return m_isShowing; }
  const RuleList& GetARules() const { return _listRules(); }
  const DL_OnBeforeShowing& _onBeforeShowing() const;

 protected:
  std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network, AdUnitsId adUnits) override;

 private:
  struct Request {
    DL_OnBeforeShowing before;
    DL_OnDone finish;
  };
  void Finish(DL_OnDone& finish);

  bool m_isShowing = false;
  bool m_isStartered = false;
  std::optional<Request> m_request;  // the game's, from its Show to its Hide
};
