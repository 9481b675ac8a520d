#include "sdk/Views/Screens/AdUnits/ViewTestAd.h"

#include <algorithm>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Ads/IAdsBridge.h"
#include "sdk/SdkSingletons.h"
#include "sdk/Views/Screens/AdUnits/ViewBanner.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace {
constexpr const char* kFont = "DejaVuSans";
constexpr float kCharacterSize = 0.02f;  // a font pixel is 0.002 world units
constexpr float kCloseSide = 0.24f;
const eng::Color kBackdrop{0.16f, 0.18f, 0.24f, 1}, kCard{1, 1, 1, 1}, kInk{0.1f, 0.1f, 0.12f, 1},
    kCloseColor{0.85f, 0.2f, 0.2f, 1};

eng::GameObject* Child(const char* name, eng::GameObject* parent, float z) {
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  go->transform().setLocalPosition({0, 0, z});
  return go;
}

eng::SpriteRenderer* Sheet(eng::GameObject* go, int order, eng::Color color) {
  auto* sheet = go->AddComponent<eng::SpriteRenderer>();
  sheet->sortingOrder = order;
  sheet->color = color;
  if (ViewResources* r = ViewResources::_this()) sheet->sprite = r->_rect_180_angle_0_pivol_center();
  return sheet;
}

eng::Text* Line(eng::GameObject* go, int order, eng::Color color) {
  auto* text = go->AddComponent<eng::Text>();
  text->font = kFont;
  text->characterSize = kCharacterSize;
  text->sortingOrder = order;
  text->color = color;
  return text;
}

// Keeps z, which holds the depth given by Child.
void Place(eng::Component* c, float x, float y) {
  eng::Vec3 at = c->transform().localPosition();
  c->transform().setLocalPosition({x, y, at.z});
}

// World height `h` as a font size.
int FontFor(float h) { return std::max(1, int(h / (kCharacterSize * 0.1f))); }

// "_IRON_SOURCE" as people read it: "IRON SOURCE".
std::string Readable(const std::string& network) {
  // rfind from position 0 can match only at the very start, so this tests for a leading
  // underscore. A name of "_" alone ends up empty and reads "?".
  std::string name = network.rfind('_', 0) == 0 ? network.substr(1) : network;
  std::replace(name.begin(), name.end(), '_', ' ');
  return name.empty() ? "?" : name;
}
}  // namespace

ViewTestAd* ViewTestAd::Of(bool _fullScreen) {
  // A reference to the static slot, so the assignment below also registers the new card for later
  // calls.
  ViewTestAd*& view = _fullScreen ? mi_fullScreen : mi_banner;
  if (view) return view;
  TambroViews* root = TambroViews::_this();
  if (!root) return nullptr;
  // At the depths of the own network's views (the interstitial inside the full-screen layer, the
  // banner), so the SDK fader's black, which a full-screen ad is shown over, stays behind it.
  eng::GameObject* go =
      Child(_fullScreen ? "ViewTestAdFullScreen" : "ViewTestAdBanner", &root->gameObject(), _fullScreen ? 7.0f : 12.0f);
  view = go->AddComponent<ViewTestAd>();
  // The banner stand-in takes the banner strip's name: one banner shows at a time.
  view->m_targetName = _fullScreen ? "testAd" : "banner";
  view->Build(_fullScreen);
  // A copy of the pointer, because view refers to the slot itself. The reset only compares it and
  // never follows it, so it may outlive the card, and it leaves a slot that holds another card
  // alone.
  ViewTestAd* self = view;
  SdkSingletons::AddReset([self] {
    if (mi_banner == self) mi_banner = nullptr;
    if (mi_fullScreen == self) mi_fullScreen = nullptr;
  });
  go->SetActive(false);
  return view;
}

ViewTestAd::~ViewTestAd() {
  if (mi_banner == this) mi_banner = nullptr;
  if (mi_fullScreen == this) mi_fullScreen = nullptr;
}

void ViewTestAd::Build(bool fullScreen) {
  fullScreen_ = fullScreen;
  eng::GameObject* go = &gameObject();
  // Sorting orders rise and z falls from the backdrop to the card, its texts and the close button.
  // A banner has neither backdrop nor close button, so those two pointers stay null.
  if (fullScreen) mh_backdrop = Sheet(Child("Backdrop", go, 0), kOrder, kBackdrop);
  mh_card = Sheet(Child("Card", go, -0.01f), kOrder + 1, kCard);
  mh_name = Line(Child("Network", go, -0.02f), kOrder + 2, kInk);
  mh_testAd = Line(Child("TestAd", go, -0.02f), kOrder + 2, kInk);
  mh_testAd->text = kTestAd;
  if (!fullScreen) return;
  eng::GameObject* close = Child("close", go, -0.03f);
  mh_close = close->AddComponent<AButton>();
  mh_close->me_button = EButton::_QUIT;
  mh_close->m_targetName = "close";
  mh_close->mh_spRen = Sheet(close, kOrder + 3, kCloseColor);
  mh_close->mh_spRen->SetSlicedSize({kCloseSide, kCloseSide});
  mh_close->mh_text = Line(Child("Label", close, -0.01f), kOrder + 4, kCard);
  mh_close->mh_text->text = "X";
  mh_close->mh_text->fontSize = FontFor(kCloseSide * 0.6f);
  mh_close->mh_boxCollider = close->AddComponent<eng::BoxCollider2D>();
  mh_close->mh_boxCollider->setSize({kCloseSide, kCloseSide});
}

std::string ViewTestAd::_label() const { return (mh_name ? mh_name->text : "") + " " + kTestAd; }

void ViewTestAd::ShowAd(const std::string& _network, EGravity::E _gravity, std::function<void()> _onClose) {
  // Replaces the callback of an earlier ad even when the card is already up.
  onClose_ = std::move(_onClose);
  gravity_ = _gravity;
  if (mh_name) mh_name->text = Readable(_network);
  // No valid size equals zero, so Layout runs in full even on an unchanged screen; the gravity or
  // the banner height may be new.
  laidOut_ = {0, 0};
  Layout();
  // Read before AView::Show. A card already up takes the new content without a second show event.
  bool wasShown = gameObject().activeSelf();
  AView::Show();
  if (fullScreen_)
    if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Activated(false);
  if (wasShown) return;
  eng::EventTrace::Emit("view", {{"name", m_targetName}, {"op", "show"}, {"network", _network}});
  AnnounceTargets();
}

void ViewTestAd::Hide() {
  // Dropped before the active check, so even a hidden card lets go of its callback.
  onClose_ = nullptr;
  if (!gameObject().activeSelf()) return;
  eng::EventTrace::Emit("view", {{"name", m_targetName}, {"op", "hide"}});
  if (fullScreen_)
    if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Deactivated();
  AView::Hide();
}

// The close is told once; the card goes when the plug-in answers that the ad closed.
void ViewTestAd::OnClick(AButton* _button) {
  if (_button != mh_close || !onClose_) return;
  // The member is emptied before the call, since the callback may lead back into Hide or ShowAd,
  // which assign onClose_. A second tap finds it empty and does nothing.
  std::function<void()> close = std::move(onClose_);
  onClose_ = nullptr;
  close();
}

void ViewTestAd::OnUpdate() {
  Layout();
  AView::OnUpdate();
}

// Laid out again whenever the visible size changes (a resized window, a turn).
void ViewTestAd::Layout() {
  TambroViews* root = TambroViews::_this();
  eng::Vec2 size = root ? root->_screenFullSize() : eng::Vec2{0, 0};
  // Without a root the width is 0 and laidOut_ stays as it was, so a later update tries again.
  if (size.x <= 0 || (size.x == laidOut_.x && size.y == laidOut_.y)) return;
  laidOut_ = size;
  if (fullScreen_)
    LayOutFullScreen(size.x);
  else
    LayOutBanner(size.x);
}

void ViewTestAd::LayOutFullScreen(float screenWidth) {
  // The view is 2 units high. At a width of 1.125 the card is 0.9 by 0.72; at 3.5 it is 2.8 wide
  // and its height stops at 1.2.
  float cardWidth = std::min(0.8f * screenWidth, 3.0f), cardHeight = std::min(1.2f, 0.8f * cardWidth);
  if (mh_backdrop) mh_backdrop->SetSlicedSize({screenWidth, 2});
  mh_card->SetSlicedSize({cardWidth, cardHeight});
  mh_name->fontSize = FontFor(cardHeight * 0.16f);
  mh_testAd->fontSize = FontFor(cardHeight * 0.1f);
  Place(mh_name, 0, cardHeight * 0.15f);
  Place(mh_testAd, 0, -cardHeight * 0.15f);
  // Places the button's centre one side from the top and right edges, which leaves a margin of
  // half a side, 0.12.
  Place(mh_close, screenWidth / 2 - kCloseSide, 1 - kCloseSide);
}

// The place and size of the network's own banner: the plug-in's banner height, 6.4 of it wide.
void ViewTestAd::LayOutBanner(float screenWidth) {
  IAdsBridge* bridge = IAdsBridge::mi_this;
  TambroViews* root = TambroViews::_this();
  // Doubled because the screen is 2 units high. The second bound keeps the card within the
  // screen's width: a bridge height of 0.1 gives 0.2, but a width of 1.125 limits it to about
  // 0.176.
  float h = std::min(2 * (bridge ? bridge->BannerGetHeight() : 0), screenWidth / ViewBanner::kWidth);
  float extra = 2 * (bridge ? bridge->BannerGetHeightExtra(gravity_) : 0);
  float w = ViewBanner::kWidth * h, L = root ? root->_xLeft() : 0;
  bool top = gravity_ == EGravity::TOP || gravity_ == EGravity::TOP_LEFT || gravity_ == EGravity::TOP_RIGHT;
  // The centre lies half a height in from the edge, past the extra offset. With h 0.2 and extra
  // 0.1 that is 0.8 at the top and -0.8 at the bottom; a gravity that is not a top one goes to the
  // bottom.
  float y = top ? 1 - extra - h / 2 : extra - 1 + h / 2;
  float x = 0;
  if (gravity_ == EGravity::TOP_LEFT || gravity_ == EGravity::BOTTOM_LEFT) x = L + w / 2;
  // The view is centred on x = 0, so -L is the right edge. With L -1.6 and w 1.28 the centre is at
  // 0.96.
  if (gravity_ == EGravity::TOP_RIGHT || gravity_ == EGravity::BOTTOM_RIGHT) x = -L - w / 2;
  Place(this, x, y);
  mh_card->SetSlicedSize({w, h});
  mh_name->fontSize = FontFor(h * 0.4f);
  mh_testAd->fontSize = FontFor(h * 0.3f);
  // The two texts are centred in the left and right halves of the card.
  Place(mh_name, -w / 4, 0);
  Place(mh_testAd, w / 4, 0);
}
