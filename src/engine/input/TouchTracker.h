#pragma once
// Turns pointer events (finger or mouse, arriving between frames) into the
// frame's touch list. Each frame a finger reports one phase: a finger that
// went down and up within one frame reports Began now and Ended next frame, so
// no tap is lost. Moves within a frame are merged into one Moved. A cancel
// ends the touch like a lift at the finger's last position.

#include <deque>
#include <vector>

#include "engine/input/Touch.h"

namespace eng {

enum class PointerEvent { Down, Move, Up, Cancel };

class TouchTracker {
 public:
  // `finger` is the caller's own id of the pointer; the touch list gets small ids,
  // the lowest free one from 0 up, held for as long as the finger touches.
  void Push(PointerEvent type, long long finger, Vec2 position);
  // Builds the next frame's list, in the order fingers first touched.
  std::vector<Touch> NextFrame();
  // Ends every finger with Cancelled (focus lost, application paused).
  void CancelAll();
  void Clear();
  bool IsDown(long long finger) const;

 private:
  struct Raw {
    PointerEvent type;
    Vec2 position;
  };
  struct Finger {
    long long source;
    int id;
    Vec2 position;
    bool began = false;  // Began delivered
    std::deque<Raw> pending;
  };
  // The finger of `source` that is still down (its release not yet pushed).
  template <class Fingers>
  static auto* FindLive(Fingers& fingers, long long source);
  int FreeId() const;
  static bool Step(Finger& f, Touch& out);

  std::vector<Finger> fingers_;
};

}  // namespace eng
