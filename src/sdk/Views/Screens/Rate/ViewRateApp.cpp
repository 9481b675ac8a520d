/*
 * Takes a dialog from Show to one reported outcome. Show stores the callbacks and slides the panel
 * in; OnClick records the choice and starts the closing slide, which ends in Hide. Hide goes on to
 * Finish, either directly or through Redirect and the parental gate. Finish sends the result,
 * opens the store if the choice still stands, releases the full-screen layer and answers the
 * caller. Until then the pending choice and callbacks are kept in members, while Apply supplies
 * the sizes that the texts and the slide depend on.
 */
#include "sdk/Views/Screens/Rate/ViewRateApp.h"

#include <algorithm>
#include <utility>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/ITambroCenter.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/Net/Records/TRate.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroEntry.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/Common/PanelSlide.h"
#include "sdk/Views/Screens/Common/TextFit.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace {
constexpr float kTextMargin = 0.92f;  // share of its room a text may fill

const char* ResultName(ERateAppResult::E r) {
  switch (r) {
    case ERateAppResult::_NONE:
      return "_NONE";
    case ERateAppResult::_CANCEL:
      return "_CANCEL";
    case ERateAppResult::_PARENT_FAILED:
      return "_PARENT_FAILED";
    case ERateAppResult::_REDIRECT:
      return "_REDIRECT";
  }
  // Reached only by a value outside the listed ones.
  return "_NONE";
}
}  // namespace

ViewRateApp::~ViewRateApp() {
  if (mi_this == this) mi_this = nullptr;
}

void ViewRateApp::Init() {
  SdkSingletons::Claim(mi_this, this);
  // Without a path the built-in English texts are used.
  if (!m_textsPath.empty()) texts_.Load(m_textsPath);
  gameObject().SetActive(false);
  CreateAnimal();
}

void ViewRateApp::CreateAnimal() {
  if (m_animalPath.empty() || !mh_trans) return;
  // Built under the panel, so the animal slides in and out with it.
  eng::GameObject* animal = eng::Rig::Build(m_animalPath, &mh_trans->gameObject());
  if (!animal) return;  // the rig's loader has said why; the dialog works without its animal
  mh_transAnimal = &animal->transform();
  std::vector<eng::SpriteRenderer*> parts;
  animal->GetComponentsInChildren(parts, true);
  // Adding an offset keeps the parts' order among themselves: with an offset of 10, parts at 1 and
  // 2 move to 11 and 12.
  for (eng::SpriteRenderer* part : parts) part->sortingOrder += m_animalOrder;
  animal->AddComponent<eng::Animator>()->SetController(m_animalPath);
}

void ViewRateApp::Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) {
  // The stored callback is tested too because the object is already inactive while the parental
  // gate is waiting for its answer.
  if (gameObject().activeSelf() || mDL_onRateAppResult) {
    // One outcome per opening: a second caller would wait for ever.
    eng::Log::Error("ViewRateApp: Show while open; the new caller is answered _NONE");
    if (_onRateAppResult) _onRateAppResult(ERateAppResult::_NONE);
    return;
  }
  TRate::Shown();  // shut until the backend answers again
  // Finish gives the layer back, so every accepted opening has to end there.
  if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Activated(false);
  mDl_onBeforeShowing = std::move(_onBeforeShowing);
  if (mDl_onBeforeShowing) mDl_onBeforeShowing(true);
  mDL_onRateAppResult = std::move(_onRateAppResult);
  mDL_redirect = nullptr;
  // Closing counts as a cancel unless the rate button changes this.
  me_rateAppResult = ERateAppResult::_CANCEL;
  if (ITambroCenter* centre = TambroCenter::_this()) m_systemLanguage = centre->GetLanguage();
  // The texts of this opening's language, not of the last layout's.
  SetTexts();
  AView::Show();
  eng::EventTrace::Emit("view", {{"name", "rate"}, {"op", "show"}, {"language", m_systemLanguage}});
  StartRoutine(kSlide, IEOpen());
}

float ViewRateApp::Hideng(float _t) const {
  if (IViewParentControl* gate = ViewParentControl::_this()) return gate->_macHideng().Evaluate(_t);
  return _t - 1;  // the gate's curve runs from -1 to 0; without a gate the slide is linear
}

// Half the panel's height below the screen's bottom edge at -1, so the panel is just out of sight.
// In portrait, at 0.726 high, that is -1.363.
float ViewRateApp::StartY() const { return -outer_.y / 2 - 1; }

void ViewRateApp::Slide(float _t) {
  // The dimmer follows the raw progress, not the curve, and reaches kDimmer when the panel is in
  // place.
  if (mc_spRenFon) mc_spRenFon->color.a = std::clamp(_t, 0.0f, 1.0f) * kDimmer;
  if (!mh_trans) return;
  eng::Vec3 p = mh_trans->localPosition();
  // At 0 the curve gives -1 and y equals StartY; at 1 it gives 0 and the panel is centred. Without
  // a gate, the portrait panel is at about -0.68 halfway through.
  mh_trans->setLocalPosition({p.x, -StartY() * Hideng(_t), p.z});
}

eng::Routine ViewRateApp::IEOpen() {
  // Puts the panel off the screen before the first frame of the slide.
  Slide(0);
  if (mc_spRenFon) mc_spRenFon->SetShown(true);
  co_await PanelSlide::Run(true, [this](float _t) { Slide(_t); });
  AnnounceTargets();  // the buttons stand in place now
}

eng::Routine ViewRateApp::IEClose() {
  co_await PanelSlide::Run(false, [this](float _t) { Slide(_t); });
  // This ends the whole opening, not just the view: Hide carries on to the redirect or to Finish.
  Hide();
}

void ViewRateApp::OnUpdate() {
  AView::OnUpdate();
  // Scaled by the frame time, so the suns turn at the same speed at any frame rate.
  float turn = kSunTurn * eng::Time::deltaTime();
  for (eng::Transform* sun : mhl_transSun) {
    if (!sun) continue;
    eng::Vec3 e = sun->localEulerAngles();
    sun->setLocalEulerAngles({e.x, e.y, e.z + turn});
  }
}

void ViewRateApp::OnClick(AButton* _button) {
  // Taps during a slide are ignored, so a choice cannot be changed, or the closing started twice,
  // once it is under way.
  if (isSliding() || !gameObject().activeSelf()) return;
  switch (_button->_eButton()) {
    case EButton::_RATE:
      me_rateAppResult = ERateAppResult::_REDIRECT;
      // Only stored here. Hide runs it after the panel has slid out, so the gate does not open
      // over the dialog.
      mDL_redirect = [this] { Redirect(); };
      break;
    case EButton::_QUIT:
      // The result stays _CANCEL, as Show set it.
      break;
    default:
      // Other buttons leave the dialog open.
      return;
  }
  eng::EventTrace::Emit("view", {{"name", "rate"}, {"op", "answer"}, {"button", _button->m_targetName}});
  StartRoutine(kSlide, IEClose());
}

void ViewRateApp::Hide() {
  if (mc_spRenFon) mc_spRenFon->SetShown(false);
  AView::Hide();
  eng::EventTrace::Emit("view", {{"name", "rate"}, {"op", "hide"}});
  // The step is moved out and its member cleared before it runs, so it cannot run a second time.
  // Finish is then left to Redirect.
  if (DL_OnDone redirect = std::move(mDL_redirect)) {
    mDL_redirect = nullptr;
    return redirect();
  }
  Finish();
}

void ViewRateApp::Redirect() {
  ITambroCenter* centre = TambroCenter::_this();
  // Without a gate nobody can approve the visit, so it is reported as failed and the store is not
  // opened.
  if (!centre) {
    eng::Log::Error("ViewRateApp: no SDK centre for the parental gate; the store stays closed");
    me_rateAppResult = ERateAppResult::_PARENT_FAILED;
    return Finish();
  }
  centre->ShowParentControl([this](EButtonResponse::E _answer) {
    // Only _YES leaves _REDIRECT standing; any other answer turns it into a failure, which Finish
    // reports without opening the store.
    if (_answer != EButtonResponse::_YES) me_rateAppResult = ERateAppResult::_PARENT_FAILED;
    Finish();
  });
}

void ViewRateApp::Finish() {
  // Copied because a callback below may call Show, which resets the member before the caller gets
  // its answer.
  ERateAppResult::E result = me_rateAppResult;
  // Each outcome is sent, cancels included, and the backend's reply goes to TRate, which Show has
  // shut until then.
  if (INetRequest* net = NetRequest::_this())
    net->SendRateAppResult([](const std::string& _answer, const std::any&) { TRate::Parse(_answer); }, result, 0);
  eng::EventTrace::Emit("rate", {{"result", ResultName(result)}});
  if (result == ERateAppResult::_REDIRECT) {
    if (ITambroCenterExtra* centre = TambroCenter::_thisExtra()) centre->RateAppGotoMarket();
  }
  if (IViewsFullScreens* layer = ViewsFullScreens::_this()) layer->Deactivated();
  // Both callbacks leave their members before either is called, so the dialog already counts as
  // closed and a callback may open it again.
  DL_OnBeforeShowing before = std::move(mDl_onBeforeShowing);
  DL_OnRateAppResult respond = std::move(mDL_onRateAppResult);
  mDl_onBeforeShowing = nullptr;
  mDL_onRateAppResult = nullptr;
  if (before) before(false);
  if (respond) respond(result);
}

// A language change while the dialog is hidden reaches it at its next Show; while it is open
// (only the settings change the language, and they are behind the gate) the texts follow too.
void ViewRateApp::SetLanguage() {
  if (!gameObject().activeSelf()) return;
  if (ITambroCenter* centre = TambroCenter::_this()) m_systemLanguage = centre->GetLanguage();
  SetTexts();
}

// In portrait 0.831996 * 0.95 * 0.92, about 0.727.
float ViewRateApp::title1Room() const { return inner_.x * kTextMargin; }
// In portrait the inner half-width is 0.395 and the button stands at 0.2117, which leaves 2 *
// 0.1835 = 0.367, or about 0.338 after the margin.
float ViewRateApp::title2Room() const { return title2Room_ * kTextMargin; }

void ViewRateApp::SetTexts() {
  const RateText& t = texts_.For(m_systemLanguage);
  // Index into the font size pairs, which hold portrait first.
  int side = portrait_ ? 0 : 1;
  if (mh_textTitle1) {
    mh_textTitle1->text = t.question;
    // Back to the language's full size before shrinking, so that repeated layouts do not make the
    // text ever smaller.
    mh_textTitle1->fontSize = t.questionFont[side];
    TextFit::ShrinkToWidth(*mh_textTitle1, title1Room());
  }
  if (mh_textTitle2) {
    mh_textTitle2->text = t.action;
    mh_textTitle2->fontSize = t.actionFont[side];
    TextFit::ShrinkToWidth(*mh_textTitle2, title2Room());
  }
}

void ViewRateApp::SetPortrait() {
  // Must be set before Apply, which calls SetTexts and so picks the font sizes by it.
  portrait_ = true;
  // The values are matched to Layout's members by position, so both orientations have to list them
  // in the same order.
  Apply({{0.831996f, 0.726f},
         0.52f,
         -0.078f,
         1200,
         0.1f,
         {-0.382f, 0.3273f},
         820,
         {0.2117f, -0.2024f},
         830,
         m_likePortrait,
         0.1253f,
         -0.051f,
         0.12f,
         0.2702f,
         830,
         {-0.179f, -0.244f, -1},
         0.66f});
}

void ViewRateApp::SetLandscape() {
  portrait_ = false;
  Apply({{1.32858f, 1.089f},
         0.82f,
         -0.1f,
         840,
         0.15f,
         {-0.615f, 0.491f},
         540,
         {0.328f, -0.305f},
         600,
         m_likeLandscape,
         0.21f,
         -0.069f,
         0.2f,
         0.44f,
         500,
         {-0.299f, -0.358f, -1},
         1});
}

void ViewRateApp::PlaceButton(AButton* _button, const char* _texture, float _ppu, eng::Vec2 _at, float _box) {
  if (!_button) return;
  ViewResources* r = ViewResources::_this();
  auto texture = r ? r->Texture(_texture) : nullptr;
  eng::SpritePtr sprite = texture ? ViewResources::CreateSprite(texture, {0.5f, 0.5f}, _ppu) : nullptr;
  _button->SetBgSprite(sprite);
  // Without a picture the size falls back to the box, so a button passed 0 has no tap area until
  // its texture is there.
  eng::Vec2 size = sprite ? sprite->size() : eng::Vec2{_box, _box};
  // A box of 0 takes the picture's size.
  _button->SetBgColliderSize(_box > 0 ? _box : size.x, _box > 0 ? _box : size.y);
  eng::Vec3 p = _button->transform().localPosition();
  _button->transform().setLocalPosition({_at.x, _at.y, p.z});
}

void ViewRateApp::Apply(const Layout& l) {
  TambroViews* root = TambroViews::_this();
  eng::Vec2 screen = root ? root->_screenFullSize() : eng::Vec2{2, 2};
  ViewResources* r = ViewResources::_this();
  auto sprite = [r](const char* texture, float ppu) -> eng::SpritePtr {
    auto t = r ? r->Texture(texture) : nullptr;
    return t ? ViewResources::CreateSprite(t, {0.5f, 0.5f}, ppu) : nullptr;
  };
  // These members outlive the call: StartY reads the outer size and the titles' rooms come from
  // the inner one.
  outer_ = l.outer;
  // The inner panel is 95% of the outer width: 0.831996 gives about 0.790.
  inner_ = {l.outer.x * 0.95f, l.innerHeight};
  innerY_ = l.innerY;
  if (mc_spRenFon) {
    if (r) mc_spRenFon->sprite = r->_rect_180_angle_0_pivol_center();
    mc_spRenFon->SetSlicedSize(screen);
  }
  // The outer panel is centred on zero and the inner one is moved by its own height offset;
  // everything else is done alike for both.
  for (auto [bg, size, y] : {std::tuple{mh_spRenBg, outer_, 0.0f}, std::tuple{mh_spRenBg2, inner_, innerY_}}) {
    if (!bg) continue;
    if (r) bg->sprite = r->_rect_180_angle_34_pivol_center();
    bg->SetSlicedSize(size);
    eng::Vec3 p = bg->transform().localPosition();
    bg->transform().setLocalPosition({0, y, p.z});
  }
  PlaceButton(mc_butClosed, "mr_butClosed", l.closePpu, l.close, l.closeBox);
  PlaceButton(mh_butRate, "mr_butRate", l.ratePpu, l.rate, 0);
  if (mc_spRenLike) {
    mc_spRenLike->sprite = sprite("mr_like", l.likePpu);
    eng::Vec3 p = mc_spRenLike->transform().localPosition();
    mc_spRenLike->transform().setLocalPosition({l.like.x, l.like.y, p.z});
  }
  auto place = [](eng::Text* text, float x, float y) {
    if (!text) return;
    eng::Vec3 p = text->transform().localPosition();
    text->transform().setLocalPosition({x, y, p.z});
  };
  place(mh_textTitle1, 0, l.title1Y);
  place(mh_textTitle2, l.rate.x, l.title2Y);
  // The call to action stands centred over the rate button, between the panel's middle and its inner edge.
  title2Room_ = 2 * (inner_.x / 2 - std::abs(l.rate.x));
  for (size_t i = 0; i < mhl_spRenStar.size(); ++i) {
    // Star 0 stands two steps to the left, star 2 at zero and star 4 two steps to the right, so
    // the row is centred when there are five.
    float x = l.starStep * float(i) - 2 * l.starStep;
    if (eng::SpriteRenderer* star = mhl_spRenStar[i]) {
      star->sprite = sprite("mr_star", l.starPpu);
      eng::Vec3 p = star->transform().localPosition();
      star->transform().setLocalPosition({x, l.starY, p.z});
    }
    // Suns are paired with stars by index. The list may be shorter or have gaps, and a missing
    // star does not keep its sun from being placed.
    if (i >= mhl_transSun.size() || !mhl_transSun[i]) continue;
    eng::Transform* sun = mhl_transSun[i];
    if (auto* rays = sun->gameObject().GetComponent<eng::SpriteRenderer>())
      rays->sprite = sprite("mr_starSun", l.starPpu);
    eng::Vec3 p = sun->localPosition();
    sun->setLocalPosition({x, l.starY, p.z});
  }
  // Null when no path was set or the rig could not be built.
  if (mh_transAnimal) {
    mh_transAnimal->setLocalPosition(l.animal);
    mh_transAnimal->setLocalScale({l.animalScale, l.animalScale, 1});
  }
  // Has to follow the new panel sizes and title2Room_, since the texts are shrunk to them.
  SetTexts();
  // A running slide goes on placing the panel by itself. At rest the panel is placed again,
  // because its hidden position depends on the new height.
  if (!isSliding()) Slide(gameObject().activeSelf() ? 1.0f : 0.0f);
}
