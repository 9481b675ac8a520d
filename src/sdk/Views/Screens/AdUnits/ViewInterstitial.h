#pragma once
// The own network's full-screen ad: the large picture, the icon, the title,
// five stars, the description, an install button and the network's mark on a
// backdrop. The close button near the left edge counts the display time down
// first and only then takes taps; the picture, the icon and the install
// button open the advertised product and leave the ad open.
//
// A children's app never holds a child in an ad for long: whatever the
// backend asks, the close button comes after at most kMaxDisplayTime seconds.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "sdk/Views/Screens/AdUnits/AdSprites.h"
#include "sdk/Views/Screens/AdUnits/ViewAdUnits.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace eng

class IViewInterstitial {
 public:
  virtual ~IViewInterstitial() = default;
  // The display time is in whole seconds; 0 or less makes the ad closable at once.
  virtual void Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit, const std::string& _urlClick,
                    int32_t _time) = 0;
  // The ad unit is dropped: forget its content.
  virtual void Destroy() = 0;
};

class ViewInterstitial : public ViewAdUnits, public IViewInterstitial {
 public:
  static constexpr int32_t kMaxDisplayTime = 5;
  static IViewInterstitial* _this() { return mi_this; }

  eng::GameObject* mh_objLeft = nullptr;
  eng::SpriteRenderer* mh_spRenFon = nullptr;
  AButton* mh_butQuit = nullptr;
  eng::SpriteRenderer* mh_butQuitIcon = nullptr;
  eng::SpriteRenderer* mh_spRenVivuriDev = nullptr;
  eng::SpriteRenderer* mh_spRenScreen = nullptr;
  eng::SpriteRenderer* mh_spRenIcon = nullptr;
  eng::GameObject* mh_objCenter = nullptr;
  eng::Text* mh_textTitle = nullptr;
  eng::Text* mh_textDesc = nullptr;
  std::array<eng::SpriteRenderer*, 5> mmh_spRenStars{};
  eng::SpriteRenderer* mh_spRenFonBotton = nullptr;
  eng::SpriteRenderer* mh_spRenButtonInstallPortrait = nullptr;
  eng::Text* mh_textButtonInstallPortrait = nullptr;
  eng::SpriteRenderer* mh_spRenButtonInstallLandscape = nullptr;
  float m_iconHeightUnit = 1;
  float m_screenHeightUnit = 1;

  ~ViewInterstitial() override;
  void Init() override;
  using ViewAdUnits::Show;
  void Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit, const std::string& _urlClick,
            int32_t _time) override;
  bool SetSprites() override;
  void Hide() override;
  void Destroy() override { ViewAdUnits::Destroy(); }
  void SetLanguage() override;
  void SetPortrait() override { Layout(true); }
  void SetLandscape() override { Layout(false); }

  // The close button still counts down (it takes no taps).
  bool isCountingDown() const { return IsRoutineRunning(kCountdown); }
  // The display time after the bound, 0 to kMaxDisplayTime.
  static int32_t Bounded(int32_t _time);

 protected:
  // Registers this view as the singleton of its kind.
  virtual void Register();
  // Puts the ad on screen once its step comes on the main-thread queue; a creative whose
  // pictures are missing is reported to the ad unit as a failed show.
  void Present(int32_t _time);

 private:
  static constexpr const char* kCountdown = "IECountdown";
  struct Orientation;
  static const Orientation& For(bool portrait);
  eng::Routine IECountdown(int32_t _n);
  void TimerOn(int32_t _n);
  void TimerOff();
  void Layout(bool portrait);
  void LayOutPictures();
  void PlaceInstallButtons();
  static float PortraitPictureUnit(const AdSprites::Pixels& px, float screenWidth);
  void FitTexts(float screenWidth);

  static inline IViewInterstitial* mi_this = nullptr;
  bool portrait_ = false;
  bool presenting_ = false;  // a Show waits for its step on the main-thread queue
  // Queued steps hold this, so that a step of a destroyed view does nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
