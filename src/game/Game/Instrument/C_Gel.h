#pragma once
// The gel jar and spoon: the jar stays on its slot and the child drags the
// spoon. On the first problem it touches the drag ends, input locks, the
// spoon dabs once (one work call) and glides back; input unlocks when it is
// back.

#include <array>

#include "engine/render/Sprite.h"
#include "game/Game/Instrument/C_Instrument.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

class C_Gel : public C_Instrument {
 public:
  using C_Instrument::f_Down;
  using C_Instrument::f_Drag;
  static constexpr int kApplyEffect = 16;
  static constexpr int kVoiceFirst = 21, kVoiceEnd = 23;  // 21 or 22
  static constexpr float kJarScale = 0.8f;
  static constexpr float kDabSpeed = 1.5f;     // 0.67 s
  static constexpr float kSpoonSpeed = 4.0f;   // 0.25 s
  static constexpr float kWobbleSpeed = 3.0f;  // 0.33 s
  static constexpr eng::Vec3 kSpoonRest{-0.02f, 0.01f, -0.01f};

  ~C_Gel() override;
  void f_Init() override;
  void f_Down() override;
  void f_Muve(eng::Vec2 _pos) override;
  void f_Drag() override { f_Ray(); }
  void f_RayDone(C_Problem* _problem) override;
  eng::Routine IEReturn() override;
  eng::Routine IEJele() override;
  void f_Return() override;
  void f_SetVoice() override;
  void f_SetSprite(bool _gelActiv, int _idSprite);

  std::string f_ClassName() const override { return "C_Gel"; }

  eng::Transform* mt_spoon = nullptr;
  eng::SpriteRenderer* ms_spoonSr = nullptr;
  std::array<eng::SpritePtr, 2> ms_sprite;  // 0 on the plate, 1 held and after a dab
  eng::GameObject* mg_gel = nullptr;

 private:
  eng::Routine IERayDone(C_Problem* _problem);
  void Unlock();
  bool m_locked = false;  // input locked by this spoon's dab
};
