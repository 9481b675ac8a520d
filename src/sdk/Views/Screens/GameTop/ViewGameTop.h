#pragma once
// The game top: the maker's games as a small widget in a bottom corner, an
// icon under the title "ourGames". It opens upwards through a mask when a
// game-top ad is shown and closes the same way; a tap opens the game list.
// While a full-screen view is open it is paused (hidden, still showing).

#include <string>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "sdk/Ads/Enums/EGravity.h"
#include "sdk/Views/Screens/AdUnits/ViewAdUnits.h"

namespace eng {
class BoxCollider2D;
class SpriteMask;
class SpriteRenderer;
class Text;
}  // namespace eng
class ViewGameList;

class IViewGameTop {
 public:
  virtual ~IViewGameTop() = default;
  virtual bool _isShowing() const = 0;
  virtual void SetGravity(EGravity::E _gravity) = 0;
  virtual void Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit,
                    const std::string& _urlClick) = 0;
  virtual void Hide() = 0;
  virtual void SetPause(bool _isPause) = 0;
};

class ViewGameTop : public ViewAdUnits, public IViewGameTop {
 public:
  static constexpr float kOpenSpeed = 3.4f;
  // The widget's centre stands this share of its width in from the screen's edge.
  static constexpr float kEdgeShare = 1 / 2.233f;
  static IViewGameTop* _this() { return mi_this; }

  eng::Text* mh_textTitle = nullptr;
  eng::SpriteRenderer* mh_spRenBg = nullptr;
  eng::SpriteRenderer* mh_spRenFon = nullptr;
  eng::SpriteRenderer* mh_spRenIcon = nullptr;
  eng::BoxCollider2D* mh_coll2DRedirect = nullptr;
  eng::SpritePtr m_spriteBgPortrait, m_spriteBgLandscape;
  eng::SpriteMask* mh_mask = nullptr;
  ViewGameList* mc_viewGameList = nullptr;
  float m_iconPixelPerUnit = 100;
  EGravity::E me_gravity = EGravity::BOTTOM_RIGHT;

  ~ViewGameTop() override;
  void Init() override;
  void OnUpdate() override;
  bool _isShowing() const override { return m_isShowing; }
  bool _isPause() const { return m_isPause; }
  void SetGravity(EGravity::E _gravity) override;
  using AView::Show;
  void Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit, const std::string& _urlClick) override;
  void Hide() override;
  void SetPause(bool _isPause) override;
  bool SetSprites() override;
  void OnClick(AButton* _button) override;
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;

  bool isAnimating() const { return IsRoutineRunning(kAnimation); }
  float openShare() const;  // the mask's vertical scale: 0 closed, 1 open

 private:
  static constexpr const char* kAnimation = "IEAnimation";
  void ShowQueued();
  void Layout(bool _portrait);
  // The title at its font size for the orientation, smaller where a language's is wider than the tab.
  void FitTitle();
  void SetOpen(float _t);
  void Opened();
  void HideLocal();
  void OpenGameList();
  eng::Routine IEOpen();
  eng::Routine IEClose();

  static inline IViewGameTop* mi_this = nullptr;
  bool m_isShowing = false;
  bool m_isPause = false;
  bool closing_ = false;
  bool hitTest_ = true;
  bool portrait_ = false;
  float iconMaxHeight_ = 0.29f;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
