#pragma once
// One promoted game of the game list: a card with the game's icon, title,
// badges and an install button that opens its store page.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "sdk/Ads/Rules/RuleCrossData.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Text;
class Texture;
class Transform;
}  // namespace eng
class ButtonGameListItem;
struct GameListLayout;

class GameTopListItem : public eng::Component {
 public:
  static constexpr float kFirstRetry = 1;
  static constexpr float kLastRetry = 60;

  ButtonGameListItem* mc_buttonGameListItem = nullptr;
  eng::SpriteRenderer* mh_spRenRect = nullptr;  // the paid game's frame
  eng::SpriteRenderer* mh_spRenBg = nullptr;
  eng::SpriteRenderer* mh_spRenIcon = nullptr;
  eng::Text* mh_textTitle = nullptr;
  eng::Text* mh_textDesc = nullptr;
  eng::SpriteRenderer* mh_spRenButInstall = nullptr;
  eng::Text* mh_textButInstall = nullptr;
  eng::GameObject* mh_objIsPayed = nullptr;
  eng::Text* mh_textIsPayed = nullptr;
  eng::GameObject* mh_objIsBest = nullptr;

  RuleCrossData m_data;
  std::shared_ptr<eng::Texture> m_texture2DIcon;

  eng::Transform& mh_trans() const { return transform(); }
  void Init(const RuleCrossData& _data);
  // `_fit` scales the item and its place (1 on the screens the layout was made for).
  void Layout(const GameListLayout& _layout, int _index, float _fit);
  void SetLanguage(const std::string& _install);

  // --- the icon's download
  // Whether the list should still fetch an icon for this item (one without a path has none to fetch).
  bool WantsIcon() const { return !m_texture2DIcon && !m_data.m_urlIcon.empty(); }
  // The arrived icon, or nullptr for a failed download: then the next try waits 1 s, doubling to 60 s.
  void OnIcon(std::shared_ptr<eng::Texture> _texture, float _now);
  float retryAt() const { return retryAt_; }
  float retryWait() const { return retryWait_; }

  // The press of the install button: report it, then open the store page (behind the gate in kids mode).
  void OnClick();
  // The store page's address: the click server joined with the item's path.
  std::string UrlClick() const;

 private:
  void SetIconSprite();
  void LayOutTitle(const GameListLayout& _layout);
  float iconPixelsPerUnit_ = 420;
  float iconMaxHeight_ = 0.26f;
  float retryAt_ = 0;
  float retryWait_ = 0;
};
