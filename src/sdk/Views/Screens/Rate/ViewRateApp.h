#pragma once
// The rate-the-app dialog: over a dimmer a panel slides up with five stars on
// slowly turning sun rays, a waving animal, a like picture, a question and a
// rate button under its call to action. Rate: the panel slides away, the
// parental gate asks, and only a parent who passes it reaches the store's
// rating page. Close: the panel slides away. The outcome goes to the backend
// and to the caller, once per Show. The texts follow the language active when
// the dialog is shown.

#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "sdk/TambroDelegates.h"
#include "sdk/Views/Screens/Common/AView.h"
#include "sdk/Views/Screens/Rate/RateTexts.h"

namespace eng {
class SpriteRenderer;
class Text;
class Transform;
}  // namespace eng

class IViewRateApp {
 public:
  virtual ~IViewRateApp() = default;
  virtual void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) = 0;
};

class ViewRateApp : public AView, public IViewRateApp {
 public:
  static constexpr float kDimmer = 0.69f;
  static constexpr float kSunTurn = -13.0f;  // degrees a second
  static IViewRateApp* _this() { return mi_this; }

  eng::Transform* mh_trans = nullptr;  // the sliding panel
  eng::SpriteRenderer* mc_spRenFon = nullptr;
  eng::SpriteRenderer* mh_spRenBg = nullptr;
  eng::SpriteRenderer* mh_spRenBg2 = nullptr;
  AButton* mc_butClosed = nullptr;
  AButton* mh_butRate = nullptr;
  eng::SpriteRenderer* mc_spRenLike = nullptr;
  eng::Text* mh_textTitle1 = nullptr;
  eng::Text* mh_textTitle2 = nullptr;
  std::vector<eng::Transform*> mhl_transSun;
  std::vector<eng::SpriteRenderer*> mhl_spRenStar;
  eng::Transform* mh_transAnimal = nullptr;

  // Template values: the animal's resource, the texts' resource, the like picture's places
  // (portrait, landscape) and the sorting order the animal's parts are drawn above.
  std::string m_animalPath;
  std::string m_textsPath;
  eng::Vec2 m_likePortrait{0, 0}, m_likeLandscape{0, 0};
  int m_animalOrder = 0;

  ~ViewRateApp() override;
  void Init() override;
  using AView::Show;
  void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) override;
  void Hide() override;
  void OnUpdate() override;
  void OnClick(AButton* _button) override;
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;

  bool isSliding() const { return IsRoutineRunning(kSlide); }
  int32_t _systemLanguage() const { return m_systemLanguage; }
  ERateAppResult::E _rateAppResult() const { return me_rateAppResult; }
  const RateTexts& texts() const { return texts_; }
  // The outer and inner backgrounds' sizes as laid out, in panel units.
  eng::Vec2 outerSize() const { return outer_; }
  eng::Vec2 innerSize() const { return inner_; }
  // The widths the two titles may fill.
  float title1Room() const;
  float title2Room() const;

 private:
  struct Layout {
    eng::Vec2 outer;
    float innerHeight, innerY;
    float closePpu, closeBox;
    eng::Vec2 close;
    float ratePpu;
    eng::Vec2 rate;
    float likePpu;
    eng::Vec2 like;
    float title1Y, title2Y;
    float starStep, starY, starPpu;
    eng::Vec3 animal;
    float animalScale;
  };
  static constexpr const char* kSlide = "IESlide";
  void Apply(const Layout& l);
  void PlaceButton(AButton* _button, const char* _texture, float _ppu, eng::Vec2 _at, float _box);
  // The texts and their font sizes for the remembered language, fitted to their room.
  void SetTexts();
  void CreateAnimal();
  eng::Routine IEOpen();
  eng::Routine IEClose();
  // Dimmer and panel at slide time t (0 hidden, 1 in place).
  void Slide(float _t);
  float StartY() const;
  float Hideng(float _t) const;
  void Redirect();
  void Finish();

  static inline IViewRateApp* mi_this = nullptr;
  ERateAppResult::E me_rateAppResult = ERateAppResult::_NONE;
  DL_OnRateAppResult mDL_onRateAppResult;
  DL_OnBeforeShowing mDl_onBeforeShowing;
  DL_OnDone mDL_redirect;
  int32_t m_systemLanguage = RateTexts::kEnglish;
  RateTexts texts_;
  bool portrait_ = false;
  eng::Vec2 outer_{0, 0}, inner_{0, 0};
  float innerY_ = 0, title2Room_ = 0;
};
