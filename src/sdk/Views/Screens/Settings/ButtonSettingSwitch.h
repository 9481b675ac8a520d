#pragma once
// The music or sound switch: an icon, a text, a track (the button's own
// sprite) and a knob. A press slides the knob to the other side while the
// track and icon blend to the other state's colour, then stores the new state
// in the SDK centre; the view is not told.

#include "engine/render/Color.h"
#include "sdk/Views/Screens/Common/AButton.h"

class ButtonSettingSwitch : public AButton {
 public:
  static constexpr eng::Color kColorOn{0.259f, 0.796f, 0.435f, 1};
  static constexpr eng::Color kColorOff{0.773f, 0.8f, 0.831f, 1};
  static constexpr float kSpeed = 8.9f;    // the press takes 1 / 8.9 s
  static constexpr float kOffset = 0.04f;  // the knob's distance from the track's middle
  static constexpr int kFontSize = 64;

  eng::SpriteRenderer* mh_spRenIcon = nullptr;
  eng::SpriteRenderer* mh_spRenSwitchPoint = nullptr;
  eng::Transform* mh_transSwitchPoint = nullptr;
  float m_posXFinish = 0;  // how far the knob travels on the next press
  bool m_status = true;    // on

  bool _status() const { return m_status; }
  // The state at once, without the animation.
  void SetStatus(bool _on);
  // Sprites by role and the font size; the same in both orientations.
  void SetOrientation();
  // The label followed by ":".
  void SetLanguage(const std::string& _text) override;

 protected:
  eng::Routine IEClick() override;

 private:
  void Paint(eng::Color _color);
  void SetKnobX(float _x);
  // The new state to the centre and the trace.
  void Store() const;
};
