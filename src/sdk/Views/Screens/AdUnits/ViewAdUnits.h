#pragma once
// The base of the own network's ad views: the creative's loader, the ad unit
// listening to the view, the click path; the click-through, the closing, and
// the creative sizes and click server shared by all of them.
//
// A click-through is the click server joined with the creative's path. Both
// come from the backend, so the joined link goes through the URL opener's
// scheme rules; a link they refuse is neither opened nor counted as a click.

#include <string>

#include "sdk/Ads/Units/IOnClientAdUnit.h"
#include "sdk/Ads/Units/Own/IOnLoaderAdUnit.h"
#include "sdk/Views/Screens/AdUnits/AdUnitSize.h"
#include "sdk/Views/Screens/Common/AView.h"

class IViewAdUnits {
 public:
  virtual ~IViewAdUnits() = default;
  // The ad unit is dropped: forget its content.
  virtual void Destroy() = 0;
};

class ViewAdUnits : public AView, public IViewAdUnits {
 public:
  static const std::string& _domenUrlClick() { return Shared().domenUrlClick; }
  static const AdUnitSize& _bannerSizeIO() { return Shared().bannerSizeIO; }
  static const AdUnitSize& _bannerSize() { return Shared().bannerSize; }
  static const AdUnitSize& _interSize() { return Shared().interSize; }

  // An empty prefix keeps the current one.
  static void SetUrlDomins(const std::string& _domenUrlClick);
  // The picture-only banner (its icon height becomes 0) and the standard banner.
  static void Set(float _bannerIOScreenH, float _bannerIOScreenW, float _bannerIconH, float _bannerScreenH,
                  float _bannerScreenW);
  static void Set(float _interIconH, float _interScreenH, float _interScreenW);
  // Makes the backend's click server and creative sizes reach these statics.
  static void RegisterTargets();

  IOnLoaderAdUnit* mi_onLoaderAdUnit = nullptr;
  IOnClientAdUnit* mi_onClientAdUnit = nullptr;
  std::string m_urlClick;

  IOnLoaderAdUnit* _onLoaderAdUnit() const { return mi_onLoaderAdUnit; }
  IOnClientAdUnit* _onClientAdUnit() const { return mi_onClientAdUnit; }
  const std::string& _urlClick() const { return m_urlClick; }

  // Puts the loader's pictures and texts on the view; false when they cannot be shown.
  virtual bool SetSprites() = 0;
  using AView::Show;
  // Keeps the three (replacing an earlier ad); the concrete views add their display steps
  // (a view overriding it adds `using ViewAdUnits::Show;` for the plain one).
  virtual void Show(IOnLoaderAdUnit* _onLoaderAdUnit, IOnClientAdUnit* _onClientAdUnit, const std::string& _urlClick);
  // The listener hears closed, then destroy, and is forgotten; the view hides and the layer is freed.
  virtual void OnClosing();
  void Destroy() override;
  // Taken down by the SDK, not by the child (its scheduler gave up on it): hidden and the layer
  // freed, its listener not told again.
  void Withdraw();
  void OnClick(AButton* _button) override;

 protected:
  // Opens the click-through and reports the click; nothing for an empty path or a refused link.
  void Redirect();

 private:
  struct Statics {
    std::string domenUrlClick;
    AdUnitSize bannerSizeIO, bannerSize, interSize;
  };
  static Statics& Shared();
};
