/*
 * A two-state switch whose m_status drives the colours, the knob's place and the stored setting.
 * SetStatus puts all the visuals in a resting state and prepares the next travel; IEClick animates
 * from there over several frames, then calls SetStatus with the opposite state and Store, which
 * passes it on.
 */
#include "sdk/Views/Screens/Settings/ButtonSettingSwitch.h"

#include <algorithm>

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/TambroCenter.h"
#include "sdk/Views/ViewResources.h"

namespace {
eng::Color Lerp(eng::Color a, eng::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
eng::Color ColorOf(bool on) { return on ? ButtonSettingSwitch::kColorOn : ButtonSettingSwitch::kColorOff; }
}  // namespace

// The travel is signed and spans both offsets: switched on, the knob rests at 0.04 and the next
// press moves it by -0.08, to -0.04. Nothing is stored here, so callers can use it to show a state
// they have just read.
void ButtonSettingSwitch::SetStatus(bool _on) {
  m_status = _on;
  float b = _on ? kOffset : -kOffset;
  m_posXFinish = -2 * b;
  Paint(ColorOf(_on));
  SetKnobX(b);
}

void ButtonSettingSwitch::SetOrientation() {
  ViewResources* r = ViewResources::_this();
  if (!r) return;
  if (mh_spRenIcon) mh_spRenIcon->sprite = me_button == EButton::_MUSIC ? r->_music() : r->_sound();
  if (mh_spRen) mh_spRen->sprite = r->_switchBg();
  if (mh_spRenSwitchPoint) mh_spRenSwitchPoint->sprite = r->_switchPoint();
  if (mh_text) mh_text->fontSize = kFontSize;
}

void ButtonSettingSwitch::SetLanguage(const std::string& _text) { AButton::SetLanguage(_text + ":"); }

eng::Routine ButtonSettingSwitch::IEClick() {
  mDL_onClick = nullptr;  // a switch answers the centre, not the view
  float t = 0;
  eng::Color from = ColorOf(m_status), to = ColorOf(!m_status);
  float startX = mh_transSwitchPoint ? mh_transSwitchPoint->localPosition().x : 0;
  co_await eng::NextFrame{};
  for (;;) {
    t += co_await eng::FrameTime{} * kSpeed;
    // The last step is not drawn: a long frame could carry t past 1 and the knob beyond its end,
    // so SetStatus sets the exact resting place instead.
    if (t >= 1) break;
    SetKnobX(startX + t * m_posXFinish);
    if (mh_spRen) mh_spRen->color = Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
    co_await eng::NextFrame{};
  }
  SetStatus(!m_status);  // the knob ends half its travel from the middle, on the other side
  Store();
}

void ButtonSettingSwitch::Paint(eng::Color _color) {
  if (mh_spRen) mh_spRen->color = _color;
  if (mh_spRenIcon) mh_spRenIcon->color = _color;
}

void ButtonSettingSwitch::SetKnobX(float _x) {
  if (!mh_transSwitchPoint) return;
  eng::Vec3 p = mh_transSwitchPoint->localPosition();
  mh_transSwitchPoint->setLocalPosition({_x, p.y, p.z});
}

// Reads m_status, so it must run after SetStatus has flipped it. The trace event goes out even
// when there is no centre to keep the change.
void ButtonSettingSwitch::Store() const {
  const char* key = me_button == EButton::_SOUND ? "sound" : "music";
  eng::EventTrace::Emit("setting", {{"key", key}, {"value", m_status}});
  TambroCenter* centre = TambroCenter::_center();
  if (!centre) return eng::Log::Error("ButtonSettingSwitch: no SDK centre; the change is not stored");
  if (me_button == EButton::_SOUND) centre->SetSound(m_status);
  if (me_button == EButton::_MUSIC) centre->SetMusic(m_status);
}
