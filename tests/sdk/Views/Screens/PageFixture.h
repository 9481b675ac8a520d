#pragma once
// The views root with a full-screen page (languages, legal) opened behind the
// SDK fader the way the settings screen opens it, and finger gestures on it.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/SdkFader.h"
#include "sdk/Views/ViewsFixture.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {

class PageFixture : public ViewsFixture {
 protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    BuildViews();
    layer = TambroViews::_this()->mc_viewsFullScreens;
  }
  // The caller's two callbacks, recorded in order.
  DL_OnDone OnPause() {
    return [this] { calls.push_back("pause"); };
  }
  DL_OnDone OnFinish() {
    return [this] { calls.push_back("finish"); };
  }
  // Steps until the fader has gone and come back (at most 4 s).
  void SettleFade() {
    Step();
    for (int i = 0; i < 240 && TambroViews::_this()->mc_fader->fading(); ++i) Step();
    ASSERT_FALSE(TambroViews::_this()->mc_fader->fading());
  }
  static eng::Vec3 Centre(const AButton& b) {
    return b.mh_boxCollider ? b.transform().TransformPoint(b.mh_boxCollider->localCenter()) : b.transform().position();
  }
  // A point of the screen, in world units from the root's centre.
  static eng::Vec3 At(float x, float y) {
    eng::Vec3 c = TambroViews::_this()->transform().position();
    return {c.x + x, c.y + y, c.z};
  }
  // A finger put down at `from` and moved `dy` in `frames` equal steps, then lifted.
  void Drag(eng::Vec3 from, float dy, int frames) {
    Down(from);
    eng::Vec3 at = from;
    for (int i = 0; i < frames; ++i) {
      at.y += dy / float(frames);
      Move(at);
    }
    Up(at);
  }
  // Waits out a press animation and whatever the scroll does after a gesture.
  void Settle() { Steps(90); }
  // Slow drags until the centre of `button` stands between `bottom` and `top` (screen y, -1 to 1).
  bool ScrollIntoView(const AButton& button, float top = 0.7f, float bottom = -0.88f) {
    for (int i = 0; i < 200; ++i) {
      float y = Centre(button).y - TambroViews::_this()->transform().position().y;
      if (y > bottom && y < top) return true;
      float step = y < 0 ? 0.6f : -0.6f;
      Drag(At(0.01f, step > 0 ? -0.7f : 0.1f), step, 30);
      Settle();
    }
    return false;
  }
  std::vector<std::string> Urls() const {
    std::vector<std::string> out;
    for (const auto& e : Events("url")) out.push_back(e["url"]);
    return out;
  }

  ViewsFullScreens* layer = nullptr;
  std::vector<std::string> calls;
};

}  // namespace test
