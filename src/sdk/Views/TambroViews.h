#pragma once
// The SDK's views root: one persistent rig built from the resource template
// "Tambro/tambroViews" far from the game's world, at (20, 20, -20), with its
// own orthographic camera (2 units high) drawn over the game's. It creates the
// localisation table, prepares the view resources, initialises the fader and
// the full-screen layer, and fans language and orientation changes out to them,
// in that order.

#include <memory>

#include "engine/core/Component.h"
#include "sdk/TambroDelegates.h"
#include "sdk/Views/ITambroViews.h"

class SdkFader;
class ViewBanner;
class ViewBannerFon;
class ViewGameTop;
class ViewResources;
class ViewsFullScreens;

class TambroViews : public eng::Component, public ITambroViews {
 public:
  static constexpr const char* kTemplate = "Tambro/tambroViews";
  static constexpr eng::Vec3 kPosition{20, 20, -20};
  static constexpr int kAutoRotation = 5;

  // Queues the root's creation on the main-thread queue unless one exists (then `_onDone` comes at once).
  static void Create(DL_OnDone _onDone);
  static TambroViews* _this() { return mi_this; }
  static int _eScreenOrientation() { return me_screenOrientation; }
  static bool _isScreenPortrait() { return me_screenOrientation == 1 || me_screenOrientation == 2; }
  // The text-width rule: every character's advance at the font size (0 where no font has it),
  // times character size, times |world scale x|, times 0.1.
  static float WidthOf(const eng::Text& _text);
  static float WidthOfLongestWord(const eng::Text& _text);

  std::unique_ptr<ViewResources> mc_viewResources;  // a plain record the root holds
  SdkFader* mc_fader = nullptr;
  ViewBannerFon* mc_ViewBannerFon = nullptr;
  ViewBanner* mc_ViewBanner = nullptr;
  ViewsFullScreens* mc_viewsFullScreens = nullptr;
  ViewGameTop* mc_viewGameTop = nullptr;
  eng::Camera* mc_camera = nullptr;
  eng::Curve mac_buttonClick;
  eng::Curve mac_lerpScroll;

  ~TambroViews() override;
  void Init(const DL_OnDone& _onDone);

  eng::Camera* _camera() override { return mc_camera; }
  float _xLeft() override { return m_xLeft; }
  eng::Vec2 _screenFullSize() override { return m_screenFullSize; }
  const eng::Curve& _acButtonClick() override { return mac_buttonClick; }
  const eng::Curve& _acLerpScroll() override { return mac_lerpScroll; }
  eng::Color GetButtonColorActive() override { return {0.149f, 0.49f, 0.91f, 1}; }
  eng::Color GetButtonColorDisabled() override { return {0.627f, 0.682f, 0.878f, 1}; }
  void ChangeOrientation(int _orientation) override;
  void SetLanguage() override;
  float GetWidthTextMesh(const eng::Text& _text) override { return WidthOf(_text); }
  float GetWidthTextMeshWithSpace(const eng::Text& _text) override { return WidthOfLongestWord(_text); }

 private:
  void ApplyOrientation(int code);
  void LayOut(bool portrait);
  void RecomputeScreenEdge();
  void ListenToScreen();
  void AddTargets();

  static inline TambroViews* mi_this = nullptr;
  static inline int me_screenOrientation = kAutoRotation;
  float m_xLeft = 0;
  eng::Vec2 m_screenFullSize{0, 0};
  eng::Vec2 laidOutSize_{0, 0};  // the visible size of the last layout
  int screenListener_ = 0;
  int targetSource_ = 0;
};
