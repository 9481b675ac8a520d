#pragma once
// A full-screen SDK page opened from another screen: a backdrop over the whole
// screen, a close button in the top right corner, and a header strip in the
// backdrop's colour under the close button that scrolled content passes beneath
// (it takes the taps there, so a hidden button cannot be pressed). It opens and closes
// behind the SDK fader: when the screen is black the caller's on-pause runs
// (the caller hides itself) and the page appears; closing, on black the page
// goes and the caller's on-finish runs. Taps while either fade runs fall on the
// fader's box, never on the page.

#include <functional>

#include "sdk/TambroDelegates.h"
#include "sdk/Views/Screens/Common/AView.h"

namespace eng {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace eng
class Scroll;

class ViewPage : public AView {
 public:
  AButton* mc_butQuit = nullptr;
  eng::SpriteRenderer* mc_spRenFon = nullptr;
  eng::SpriteRenderer* mh_spRenHeader = nullptr;
  eng::BoxCollider2D* mh_boxHeader = nullptr;

  bool isOpen() const { return m_isOpen; }
  bool isFading() const { return m_isFading; }

 protected:
  // Fades to black, then on pause, `_prepare`, the page shown; then back to clear.
  // An opening while the page is open, or while either of its fades runs, is refused and only finishes
  // (a new fade would take the fader from the running one, whose caller would never hear back).
  void Open(DL_OnDone _onPause, DL_OnDone _onFinish, const std::function<void()>& _prepare);
  // Fades to black, then `_before`, the page hidden, on finish; then back to clear. Once per opening.
  void Close(const std::function<void()>& _before);
  // Backdrop, close button and a header strip `_header` high, for the orientation.
  void LayoutPage(bool _portrait, float _header);
  void Trace(const char* _op) const;
  // The scroll's update in place of the hit test; once the content comes to rest
  // a targets line tells scripts where the buttons stand now.
  void UpdateScroll(Scroll& _scroll);

 private:
  void Fade(const std::function<void()>& _onBlack);

  DL_OnDone mDL_onFinish;
  bool m_isOpen = false;  // from Open until its close has begun
  bool m_scrollBusy = false;
  bool m_isFading = false;
};
