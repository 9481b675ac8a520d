#pragma once
// The parental gate: over a dimmer a panel slides up with a sum to finish,
// "a + b = ?", and three coloured number buttons. The right sum answers _YES;
// a wrong one shakes the numbers and closes with _ESC, as the close button
// does, so a child tapping at random passes once in three openings at most.
// One answer per Show; taps during any animation are ignored.

#include <array>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "sdk/TambroDelegates.h"
#include "sdk/Views/Screens/Common/AView.h"

namespace eng {
class BoxCollider2D;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace eng
class ParentControlButton;

class IViewParentControl {
 public:
  virtual ~IViewParentControl() = default;
  virtual void Show(DL_OnButtonResponce _onFinish) = 0;
  virtual const eng::Curve& _macHideng() const = 0;
};

class ViewParentControl : public AView, public IViewParentControl {
 public:
  static constexpr int kClosed = -99;  // the close button's answer
  static constexpr float kDimmer = 0.69f;
  static constexpr float kSlideSpeed = 1.33f;
  static IViewParentControl* _this() { return mi_this; }

  eng::Transform* mh_trans = nullptr;       // the sliding panel
  eng::Transform* mh_transScale = nullptr;  // scaled per orientation
  eng::SpriteRenderer* mc_spRenFon = nullptr;
  eng::BoxCollider2D* mh_collider = nullptr;
  eng::SpriteRenderer* mc_spRenFrameBg = nullptr;
  AButton* mc_butClosed = nullptr;
  eng::Curve mac_scaleHit, mac_hideng;
  eng::Transform* mh_transNumbers = nullptr;
  eng::Text* mh_textNumber_1 = nullptr;
  eng::Text* mh_textNumber_2 = nullptr;
  eng::Text* mh_textNumber_answer = nullptr;
  std::array<ParentControlButton*, 3> ml_butParentControl{};
  eng::Text* mh_textTitle1 = nullptr;
  eng::Text* mh_textTitle2 = nullptr;

  ~ViewParentControl() override;
  void Init() override;
  using AView::Show;
  void Show(DL_OnButtonResponce _onFinish) override;
  const eng::Curve& _macHideng() const override { return mac_hideng; }
  void OnClick(AButton* _button) override;
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;

  // A new question from the engine's random generator.
  void InitLocal();
  void Answer(int _n);
  int _rndAnswer() const { return m_rndAnswer; }
  bool isAnimating() const { return IsRoutineRunning(kAnimation); }
  // The panel frame's size in the panel's own units.
  eng::Vec2 frameSize() const { return frameSize_; }

 private:
  static constexpr const char* kAnimation = "IEAnimation";
  void Run(eng::Routine _routine) { StartRoutine(kAnimation, std::move(_routine)); }
  eng::Routine IEOpen();
  eng::Routine IEClose();
  eng::Routine IEHit();
  eng::Routine IEMiss();
  // Dimmer and panel at slide time t (0 hidden, 1 in place).
  void Slide(float _t);
  float StartY() const;
  void OnHide();
  void Layout();
  void EmitQuestion() const;

  static inline IViewParentControl* mi_this = nullptr;
  int m_rndAnswer = 0;
  DL_OnButtonResponce mDl_onFinish;
  float m_angle = 0;
  eng::Vec2 frameSize_{2.0f, 1.5f};
};
