/*
 * Saves requested frames as images from an end-of-frame hook and accounts afterwards for those
 * that are missing.
 */
#include "engine/automation/Screenshots.h"

#include <algorithm>

#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace eng {

void Screenshots::Add(int64_t frame, std::string file) {
  shots_.push_back({std::max<int64_t>(frame, 1), std::move(file)});
}

int Screenshots::Install(Engine& engine) {
  // With nothing requested no hook is added, so shots must be added first. The hook holds `this`
  // and the engine by reference; both must outlive it.
  if (shots_.empty()) return 0;
  return engine.AddHook(FramePhase::EndOfFrame, [this, &engine] {
    for (Shot& s : shots_)
      if (!s.taken && s.frame == engine.frame()) {
        // Marked even when saving fails: there is no second try, and Report does not claim that
        // the frame never came. writeFailed_ carries that failure instead.
        s.taken = true;
        if (Graphics::SavePng(s.file))
          EventTrace::Emit("screenshot", {{"file", s.file}});
        else
          writeFailed_ = true;
      }
  });
}

// To be asked before the end-of-frame hook runs; afterwards the shot is marked taken and the
// answer is false.
bool Screenshots::Due(int64_t frame) const {
  for (const Shot& s : shots_)
    if (!s.taken && s.frame == frame) return true;
  return false;
}

bool Screenshots::Report() const {
  bool all = !writeFailed_;
  for (const Shot& s : shots_)
    if (!s.taken) {
      Log::Error(Log::Cat("screenshot ", s.file, ": the run ended before frame ", s.frame));
      all = false;
    }
  return all;
}

}  // namespace eng
