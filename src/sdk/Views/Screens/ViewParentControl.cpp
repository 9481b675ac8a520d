/*
 * Asks a small sum as a gate for parents and tells the caller whether it was solved. Show starts
 * IEOpen, which sets a new question and slides the panel in; a tap goes through OnClick to Answer,
 * which starts the routine for a hit, a miss or a plain close. All three end in IEClose and
 * OnHide, which gives the caller its one response. The game object's active state serves as the
 * open flag, and the text in the answer slot carries the result from Answer to OnHide.
 */
#include "sdk/Views/Screens/ViewParentControl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/SdkSingletons.h"
#include "sdk/Views/Screens/Common/PanelSlide.h"
#include "sdk/Views/Screens/Common/TextFit.h"
#include "sdk/Views/Screens/ParentControlButton.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"

namespace {
// Stands in the answer slot until the right number is tapped; OnHide takes it to mean not passed.
const std::string kUnsolved = "?";
constexpr float kPi = 3.14159265358979f;

void ShowNumber(eng::Text* text, int n) {
  if (text) text->text = std::to_string(n);
}
}  // namespace

ViewParentControl::~ViewParentControl() {
  if (mi_this == this) mi_this = nullptr;
}

void ViewParentControl::Init() {
  SdkSingletons::Claim(mi_this, this);
  gameObject().SetActive(false);
}

void ViewParentControl::InitLocal() {
  // The upper bound is exclusive, as the index draws below show, so the sum is 5 to 9 and always a
  // single digit like the numbers on the buttons.
  int s = eng::Random::Range(5, 10);
  m_rndAnswer = s;
  // The first number is 0 to s - 1, so the second is at least 1. Equal halves are drawn again: for
  // 8, a 4 is rejected, while 3 gives 3 + 5.
  int a = eng::Random::Range(0, s);
  while (a == s - a) a = eng::Random::Range(0, s);
  ShowNumber(mh_textNumber_1, a);
  ShowNumber(mh_textNumber_2, s - a);
  if (mh_textNumber_answer) mh_textNumber_answer->text = kUnsolved;
  std::array<int, 3> values{0, 0, 0};
  int right = eng::Random::Range(0, 3);
  values[right] = s;
  // The nine digits other than the answer. Each pick is erased, so the three buttons show
  // different numbers and just one is right.
  std::vector<int> candidates;
  for (int d = 0; d <= 9; ++d)
    if (d != s) candidates.push_back(d);
  for (int i = 0; i < 3; ++i) {
    if (i == right) continue;
    int pick = eng::Random::Range(0, int(candidates.size()));
    values[i] = candidates[pick];
    candidates.erase(candidates.begin() + pick);
  }
  for (int i = 0; i < 3; ++i)
    if (ml_butParentControl[i]) ml_butParentControl[i]->SetNumber(values[i]);
  // Comes last because it reads the question and the buttons back from what was just set.
  EmitQuestion();
}

// What a test script needs to pass the gate; a child never reads the trace.
void ViewParentControl::EmitQuestion() const {
  if (!mh_textNumber_1 || !mh_textNumber_2) return;
  eng::EventTrace::Fields buttons = eng::EventTrace::Fields::array();
  for (ParentControlButton* b : ml_butParentControl)
    if (b) buttons.push_back(b->_number());
  eng::EventTrace::Emit("gate", {{"question", mh_textNumber_1->text + " + " + mh_textNumber_2->text},
                                 {"answer", m_rndAnswer},
                                 {"buttons", buttons}});
}

void ViewParentControl::Show(DL_OnButtonResponce _onFinish) {
  if (gameObject().activeSelf()) {
    // One answer per opening: a second caller would wait for ever.
    eng::Log::Error("ViewParentControl: Show while open; the new caller is refused");
    if (_onFinish) _onFinish(EButtonResponse::_ESC);
    return;
  }
  mDl_onFinish = std::move(_onFinish);
  // IEHit leaves the slot at the scale where its curve ended, so each opening puts it back to 1.
  if (mh_textNumber_answer) mh_textNumber_answer->transform().setLocalScale({1, 1, 1});
  AView::Show();
  eng::EventTrace::Emit("view", {{"name", "gate"}, {"op", "show"}});
  Run(IEOpen());
}

float ViewParentControl::StartY() const {
  float scale = mh_transScale ? mh_transScale->localScale().y : 1.0f;
  // The panel's centre when its top edge touches the bottom of the screen, 1 unit below the
  // middle. At scale 1 a frame 1.5 high gives -0.75 - 1 = -1.75.
  return -frameSize_.y * scale / 2 - 1;
}

void ViewParentControl::Slide(float _t) {
  float alpha = std::clamp(_t, 0.0f, 1.0f) * kDimmer;
  if (mc_spRenFon) mc_spRenFon->color.a = alpha;
  if (!mh_trans) return;
  eng::Vec3 p = mh_trans->localPosition();
  // A curve value of -1 puts the panel at StartY() and 0 puts it in the centre. The curve gets the
  // raw _t; just the dimmer's alpha is clamped.
  mh_trans->setLocalPosition({p.x, -StartY() * mac_hideng.Evaluate(_t), p.z});
}

eng::Routine ViewParentControl::IEOpen() {
  if (mc_spRenFon) mc_spRenFon->color.a = 0;
  // The panel is below the screen and the dimmer clear before the dimmer is shown, so no frame
  // flashes the end state.
  Slide(0);
  if (mc_spRenFon) mc_spRenFon->SetShown(true);
  InitLocal();
  AnnounceTargets();
  co_await PanelSlide::Run(true, [this](float _t) { Slide(_t); });
  AnnounceTargets();  // the buttons stand in place now
}

eng::Routine ViewParentControl::IEClose() {
  co_await PanelSlide::Run(false, [this](float _t) { Slide(_t); });
  OnHide();
}

eng::Routine ViewParentControl::IEHit() {
  float t = 0;
  eng::Transform* slot = mh_textNumber_answer ? &mh_textNumber_answer->transform() : nullptr;
  if (slot) slot->setLocalScale({0, 0, 1});
  do {
    co_await eng::NextFrame{};
    // At 1.44 per second the growth takes about 0.69 s. The test after the body makes sure that
    // the curve's end, t = 1, is drawn too.
    t += co_await eng::FrameTime{} * 1.44f;
    float s = mac_scaleHit.Evaluate(std::min(t, 1.0f)) * 1.3f;
    if (slot) slot->setLocalScale({s, s, 1});
  } while (t < 1);
  co_await eng::Seconds{0.61f};
  co_await IEClose();
}

eng::Routine ViewParentControl::IEMiss() {
  // Starting at 0.5 makes the shake last half a second. At 2160 degrees a second that is 6 swings
  // a second, so about 3 swings of 0.05 to either side.
  float t = 0.5f;
  float startX = mh_transNumbers ? mh_transNumbers->localPosition().x : 0;
  auto placeX = [this](float x) {
    if (!mh_transNumbers) return;
    eng::Vec3 p = mh_transNumbers->localPosition();
    mh_transNumbers->setLocalPosition({x, p.y, p.z});
  };
  do {
    co_await eng::NextFrame{};
    float dt = co_await eng::FrameTime{};
    t += dt;
    m_angle = std::fmod(m_angle + dt * 2160, 360.0f);
    placeX(startX + std::sin(m_angle * kPi / 180) * 0.05f);
  } while (t < 1);
  // Back to the exact start; otherwise each miss would leave the numbers a little off and the next
  // shake would begin from there.
  placeX(startX);
  co_await eng::Seconds{0.377f};
  // A wrong sum ends the opening: asking again would let random taps through.
  co_await IEClose();
}

void ViewParentControl::OnClick(AButton* _button) {
  switch (_button->_eButton()) {
    case EButton::_QUIT:
      return Answer(kClosed);
    case EButton::_YES:
      if (auto* number = dynamic_cast<ParentControlButton*>(_button)) return Answer(number->_number());
      return;
    default:
      return;
  }
}

void ViewParentControl::Answer(int _n) {
  // Taps during a slide, a hit or a miss are dropped, so an opening takes one answer and no two
  // routines move the panel at once.
  if (isAnimating() || !gameObject().activeSelf()) return;
  eng::EventTrace::Emit("view", {{"name", "gate"}, {"op", "answer"}, {"value", _n}});
  if (_n == kClosed) return Run(IEClose());
  if (_n == m_rndAnswer) {
    // Must come before IEHit: OnHide reads this text back to decide the response.
    ShowNumber(mh_textNumber_answer, _n);
    return Run(IEHit());
  }
  Run(IEMiss());
}

void ViewParentControl::OnHide() {
  EButtonResponse::E response = EButtonResponse::_ESC;
  const std::string slot = mh_textNumber_answer ? mh_textNumber_answer->text : kUnsolved;
  // The unsolved mark is ruled out before std::stoi, which throws on text that is not a number. A
  // slot of "8" with the answer 8 gives _YES, and "?" gives _ESC.
  if (!slot.empty() && slot != kUnsolved && std::stoi(slot) == m_rndAnswer) response = EButtonResponse::_YES;
  if (mc_spRenFon) mc_spRenFon->SetShown(false);
  AView::Hide();
  eng::EventTrace::Emit("view", {{"name", "gate"}, {"op", "hide"}, {"passed", response == EButtonResponse::_YES}});
  // Moved out and cleared after the hide, so that a callback which calls Show again keeps its own
  // new callback.
  DL_OnButtonResponce finish = std::move(mDl_onFinish);
  mDl_onFinish = nullptr;
  if (finish) finish(response);
}

void ViewParentControl::SetLanguage() {
  if (mh_textTitle1) mh_textTitle1->text = Locale("title1");
  if (mh_textTitle2) mh_textTitle2->text = Locale("title2");
  // New texts have new widths, so the titles are fitted again.
  if (mh_transScale) Layout();
}

void ViewParentControl::SetPortrait() { Layout(); }
void ViewParentControl::SetLandscape() { Layout(); }

// Panel units: the frame is 2 x 1.5 around the panel's centre.
void ViewParentControl::Layout() {
  TambroViews* root = TambroViews::_this();
  eng::Vec2 screen = root ? root->_screenFullSize() : eng::Vec2{2, 2};
  // In portrait the panel takes the screen's width, so that the buttons stay big enough for a thumb.
  float scale = std::min(1.0f, 0.94f * screen.x / frameSize_.x);
  ViewResources* r = ViewResources::_this();
  if (mc_spRenFon) {
    if (r) mc_spRenFon->sprite = r->_rect_180_angle_0_pivol_center();
    mc_spRenFon->SetSlicedSize(screen);
  }
  if (mh_collider) mh_collider->setSize(screen);
  // On a screen 1.125 wide a frame of 2 gets 0.94 * 1.125 / 2, about 0.53; from about 2.13 on the
  // scale stays 1.
  if (mh_transScale) mh_transScale->setLocalScale({scale, scale, 1});
  if (mc_spRenFrameBg) {
    if (r) mc_spRenFrameBg->sprite = r->_rect_180_angle_34_pivol_center();
    mc_spRenFrameBg->SetSlicedSize(frameSize_);
  }
  if (auto* close = dynamic_cast<ParentControlButton*>(mc_butClosed)) {
    if (r) close->SetSprite(r->_closed_full(), {0.2f, 0.2f});
  }
  static const char* kColours[] = {"_butYellow", "_butPink", "_butGreen"};
  for (int i = 0; i < 3; ++i) {
    ParentControlButton* b = ml_butParentControl[i];
    if (!b) continue;
    b->SetSprite(r ? r->Sprite(kColours[i]) : nullptr, {0.5f, 0.42f});
  }
  // The titles are fitted to 1.8 of the frame's 2 units, and the scale turns that into world
  // units.
  float room = 1.8f * scale;
  for (eng::Text* title : {mh_textTitle1, mh_textTitle2}) {
    if (!title) continue;
    // Set back to full size before each fit, so an earlier shrink does not add up.
    title->fontSize = title == mh_textTitle1 ? 100 : 64;
    TextFit::ShrinkToWidth(*title, room);
  }
  // StartY depends on the scale just set, so a hidden panel is parked anew below the screen. An
  // open one keeps its place.
  if (!gameObject().activeSelf()) Slide(0);
}
