/*
 * Wraps the base glide so that the exact start position and scale are set before the caller's end
 * runs.
 */
#include "game/Game/Instrument/A_SequenceInstrument.h"

eng::Routine A_SequenceInstrument::IEGlideHome(std::function<void()> end) {
  co_await IEGlideToSlot([this, end = std::move(end)] {
    Trans().setLocalPosition(m_startPos);
    SetScale(m_startScale, m_startScale);
    if (end) end();
  });
}
