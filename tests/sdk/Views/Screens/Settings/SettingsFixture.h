#pragma once
// The views root with the settings screen, opened the way a parent does: the
// settings call, the gate answered by a tap on its right (or a wrong) number,
// then the fade. Every tap goes through the views camera's pointer path.

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/Prefs.h"
#include "sdk/Views/Screens/ParentControlButton.h"
#include "sdk/Views/Screens/Settings/ASubViewSetting.h"
#include "sdk/Views/Screens/Settings/ViewSettings.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/SdkFader.h"
#include "sdk/Views/ViewsFixture.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {

// The centre of the button's box, in world units.
inline eng::Vec3 BoxCentre(const AButton& b) {
  eng::Vec3 local = b.mh_boxCollider ? b.mh_boxCollider->localCenter() : eng::Vec3{0, 0, 0};
  return b.transform().TransformPoint(local);
}

class SettingsFixture : public ViewsFixture {
 protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    BuildViews();
    layer = TambroViews::_this()->mc_viewsFullScreens;
    gate = layer->mc_viewParentControl;
    view = layer->mc_viewSettings;
  }

  // The settings call; the gate stands ready for an answer.
  void Call() {
    calls.clear();
    ViewSettings::_this()->Show([this](bool b) { calls.push_back(b ? "before(true)" : "before(false)"); },
                                [this] { calls.push_back("finish"); });
    for (int i = 0; i < 200 && gate->isAnimating(); ++i) Step();
  }
  ParentControlButton* GateButton(bool right) const {
    for (ParentControlButton* b : gate->ml_butParentControl)
      if ((b->_number() == gate->_rndAnswer()) == right) return b;
    return nullptr;
  }
  // A press, the gate or a fade is under way.
  bool Busy() const {
    std::vector<AButton*> buttons;
    TambroViews::_this()->gameObject().GetComponentsInChildren(buttons);
    for (AButton* b : buttons)
      if (b->isPressing()) return true;
    return gate->gameObject().activeSelf() || TambroViews::_this()->mc_fader->fading();
  }
  // Steps until nothing moves.
  void Settle() {
    for (int i = 0; i < 900 && Busy(); ++i) Step();
    ASSERT_FALSE(Busy());
    Steps(2);  // what a view announces comes on the next frame
  }
  // Called, the gate passed, the main tab in view.
  void Open() {
    Call();
    TapButton(*GateButton(true));
    Settle();
  }
  void TapButton(const AButton& b) { Tap(BoxCentre(b)); }
  ASubViewSetting* Shown() const {
    ASubViewSetting* shown = nullptr;
    for (ASubViewSetting* tab : view->Tabs())
      if (tab->gameObject().activeInHierarchy()) {
        EXPECT_EQ(shown, nullptr) << "two tabs shown";
        shown = tab;
      }
    return shown;
  }
  bool Blocked() const { return layer->mh_collider_2D->enabled; }

  ViewsFullScreens* layer = nullptr;
  ViewParentControl* gate = nullptr;
  ViewSettings* view = nullptr;
  std::vector<std::string> calls;
};

}  // namespace test
