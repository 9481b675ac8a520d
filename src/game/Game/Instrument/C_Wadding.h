#pragma once
// The cotton: the child dabs one cotton piece on the stain until the piece
// is soaked (it reddens as it works), drops it on the tray and goes on with
// the second piece. Only the piece moves; the dish stays on its slot.

#include <array>

#include "game/Game/Instrument/C_Instrument.h"

namespace eng {
class SpriteRenderer;
}

class C_Wadding : public C_Instrument {
 public:
  using C_Instrument::f_Down;
  using C_Instrument::f_Drag;
  using C_Instrument::f_Up;
  std::string f_ClassName() const override { return "C_Wadding"; }
  void f_Init() override;
  void f_Down() override;
  void f_Muve(eng::Vec2 _pos) override;
  void f_Drag() override { f_DragRay(); }
  void f_Up() override;
  bool f_Ray() override;
  eng::Routine IEReturn() override;
  void f_DragRay();
  eng::Vec3 f_WorkPoint() const override;

  std::array<eng::Transform*, 2> mt_work{nullptr, nullptr};
  std::array<eng::SpriteRenderer*, 2> ms_sr{nullptr, nullptr};
  std::array<eng::Vec3, 2> m_startPosWork{};
  // The pieces' tips: the tool's tip (mt_ray) is the tip of the piece in use.
  std::array<eng::Transform*, 2> mt_tip{nullptr, nullptr};
  int m_first = 0;
  bool m_workSponge = false;
  bool m_used = false;

 private:
  eng::Transform* Piece() const { return mt_work[static_cast<size_t>(m_first)]; }
  eng::Routine IEMuveTarelka(eng::Transform* _piece);
  void ResetPiece(size_t i);
  void UsePiece(int i);
  eng::Vec3 PieceTip() const;
};
