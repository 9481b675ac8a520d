#include "game/Game/Instrument/A_SequenceInstrument.h"

#include "game/UI/C_TouchController.h"

void A_SequenceInstrument::f_EndDrag(bool unlock) {
  TraceTool("up");
  if (C_TouchController::_get) C_TouchController::_get->f_DoneTouch(unlock);
}

eng::Routine A_SequenceInstrument::IEGlideHome(std::function<void()> end) {
  co_await IEGlideToSlot([this, end = std::move(end)] {
    Trans().setLocalPosition(m_startPos);
    SetScale(m_startScale, m_startScale);
    if (end) end();
  });
}
