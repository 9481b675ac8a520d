/*
 * Works through two cotton pieces, with m_first choosing the one that the drag, the ray and the
 * return act on. f_DragRay tints the piece and calls in the tray once it is soaked. On release
 * f_Ray checks for the tray: over it, the piece is handed to IEMuveTarelka and the second piece
 * takes over; elsewhere the base release runs. IEMuveTarelka then decides whether the turn is
 * over.
 */
#include "game/Game/Instrument/C_Wadding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Instrument/ToolFx.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Mananger/C_Sound.h"
#include "game/UI/C_TouchController.h"

namespace {
constexpr int kDabEffect = 24;
constexpr float kSoaked = 0.6f;     // green below this: the piece takes nothing more
constexpr float kGreenFall = 0.2f;  // per second of contact
constexpr float kBlueFall = 0.4f;
constexpr float kGlideSpeed = 4.0f;  // 0.25 s
constexpr float kDragZ = -5.0f;
constexpr float kTraySpread = 0.1f;
}  // namespace

void C_Wadding::ResetPiece(size_t i) {
  if (!mt_work[i]) return;
  // The piece may still hang under the tray, so it goes back to the dish before its local place is
  // set.
  mt_work[i]->SetParent(&Trans(), false);
  mt_work[i]->setLocalPosition(m_startPosWork[i]);
  if (ms_sr[i]) ms_sr[i]->color = {1, 1, 1, 1};
}

void C_Wadding::UsePiece(int i) {
  m_first = i;
  // A piece without a tip of its own leaves mt_ray as it was.
  if (mt_tip[static_cast<size_t>(i)]) mt_ray = mt_tip[static_cast<size_t>(i)];
}

eng::Vec3 C_Wadding::PieceTip() const {
  if (mt_tip[static_cast<size_t>(m_first)]) return mt_tip[static_cast<size_t>(m_first)]->position();
  return Piece() ? Piece()->position() : eng::Vec3{};
}

void C_Wadding::f_Init() {
  // Set before the resets below, which read these places.
  m_startPosWork = {eng::Vec3{0.077f, -0.015f, -0.01f}, eng::Vec3{-0.019f, -0.035f, -0.02f}};
  ResetPiece(0);
  ResetPiece(1);
  UsePiece(0);
  m_workSponge = false;
  C_Instrument::f_Init();
}

void C_Wadding::f_Down() { m_used = false; }

eng::Vec3 C_Wadding::f_WorkPoint() const {
  eng::Transform* piece = Piece();
  return piece ? piece->position() : C_Instrument::f_WorkPoint();
}

void C_Wadding::f_Muve(eng::Vec2 _pos) {
  if (eng::Transform* piece = Piece()) piece->setPosition({_pos.x, _pos.y + m_offsetMuve, kDragZ});
}

void C_Wadding::f_DragRay() {
  C_Problem* stain = Piece() ? tool_fx::ProblemOf(tool_fx::RayHit(PieceTip())) : nullptr;
  if (!stain) {
    m_used = false;
    return;
  }
  // A soaked piece neither sounds nor changes colour until it is dropped or the tool is set up
  // again.
  if (m_workSponge) return;
  // One dab sound for each contact; leaving the stain or releasing arms it again.
  if (!m_used) {
    C_Sound::Other(kDabEffect);
    m_used = true;
  }
  eng::SpriteRenderer* sr = ms_sr[static_cast<size_t>(m_first)];
  eng::Color c = sr ? sr->color : eng::Color{};
  // From white, green reaches 1 - 0.2 * 2 = 0.6 after two seconds of contact, and just past that
  // the piece is soaked. f_WorkBool can end it earlier, whatever the colour.
  if (c.g < kSoaked || stain->f_WorkBool()) {
    tool_fx::SlideTray(true);
    m_workSponge = true;
  }
  float dt = eng::Time::deltaTime();
  if (sr) sr->color = {1, c.g - kGreenFall * dt, c.b - kBlueFall * dt, 1};
}

void C_Wadding::f_Up() {
  m_used = false;
  // f_Ray does more than test: when it returns true the piece is already on its way to the tray,
  // so the base release is skipped.
  if (!f_Ray()) C_Instrument::f_Up();
}

bool C_Wadding::f_Ray() {
  eng::Transform* piece = Piece();
  if (!piece || !tool_fx::TrayOf(tool_fx::RayHit(PieceTip()))) return false;
  // Paired with the Unlock at the start of IEMuveTarelka.
  C_TouchController::Lock();
  C_Tarelka* tray = tool_fx::Tray();
  if (tray) piece->SetParent(tray->f_DropSpot(), true);
  // The piece is passed along because UsePiece below changes what Piece() returns.
  StartRoutine("IEMuveTarelka", IEMuveTarelka(piece));
  UsePiece(1);
  m_workSponge = false;
  return true;
}

eng::Routine C_Wadding::IEReturn() {
  // Off during the glide, and back on afterwards unless the work is done.
  f_ActivCollider(false);
  if (eng::Transform* piece = Piece()) {
    size_t i = static_cast<size_t>(m_first);
    co_await tool_fx::GlideXY(*piece, {m_startPosWork[i].x, m_startPosWork[i].y}, kGlideSpeed);
    piece->setLocalPosition(m_startPosWork[i]);
  }
  f_ActivCollider(!m_done);
  f_Return();
}

eng::Routine C_Wadding::IEMuveTarelka(eng::Transform* _piece) {
  C_TouchController::Unlock();
  co_await tool_fx::GlideXY(*_piece, tool_fx::TrayPlace(kTraySpread), kGlideSpeed);
  m_done = tool_fx::ProblemsDone(m_idProblem);
  // If the first piece was dropped and work remains, neither branch applies: f_Ray has already
  // switched to the second.
  if (m_done) {
    f_ActivCollider(false);
    tool_fx::NextTurn();
  } else if (_piece == mt_work[1]) {
    // Both pieces are used up and the stain is still there: a fresh piece
    // lies in the dish, or the stain could never be finished.
    ResetPiece(1);
  }
  tool_fx::SlideTray(false);
}
