#pragma once
// The game list: a full-screen scrolling list of the maker's games, opened
// from the game top behind the fader. Its items are made once, at the first
// showing, from the game-top scheduler's rules, and stay. Icons come one at a
// time; a failed icon is tried again later (1 s, doubling to 60 s), and none
// is fetched while the list is hidden.

#include <functional>
#include <memory>
#include <vector>

#include "sdk/TambroDelegates.h"
#include "sdk/Views/Screens/Common/AView.h"

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng
class GameTopListItem;
class Scroll;

class IViewGameList {
 public:
  virtual ~IViewGameList() = default;
  virtual void LoaderTextures() = 0;
  virtual void Show(DL_OnDone _onPause, DL_OnDone _onFinish) = 0;
};

class ViewGameList : public AView, public IViewGameList {
 public:
  using ItemFactory = std::function<GameTopListItem*(eng::Transform& _parent)>;
  static IViewGameList* _this() { return mi_this; }

  eng::SpriteRenderer* mc_spRenFon = nullptr;
  AButton* mh_spRenButClosed = nullptr;
  eng::Transform* mh_transParentScroll = nullptr;
  Scroll* mc_scroll = nullptr;
  ItemFactory mc_gameTopListItemOR;
  std::vector<GameTopListItem*> ml_items;

  ~ViewGameList() override;
  void Init() override;
  void OnUpdate() override;
  using AView::Show;
  void Show(DL_OnDone _onPause, DL_OnDone _onFinish) override;
  // Shown, or on its way in: a second Show would be ignored.
  bool isOpen() const;
  void LoaderTextures() override;
  void OnClick(AButton* _button) override;
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;

  void InitLocal();
  bool isLoadingIcon() const { return loading_; }
  // Seconds the list has been on screen; icon retries wait on it.
  float clock() const { return clock_; }

 private:
  void Layout();
  void LayOutItems();
  void Close();
  GameTopListItem* NextIcon(float& _soonest) const;
  eng::Routine IERetry(float _wait);

  static inline IViewGameList* mi_this = nullptr;
  DL_OnDone mDL_onFinish;
  bool portrait_ = false;
  bool loading_ = false;
  bool opening_ = false;
  float clock_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
