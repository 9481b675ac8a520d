#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace eng {

const char* ToString(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Stationary:
      return "stationary";
    case TouchPhase::Ended:
      return "ended";
    case TouchPhase::Cancelled:
      return "cancelled";
  }
  return "?";
}

namespace {
bool Ends(PointerEvent t) { return t == PointerEvent::Up || t == PointerEvent::Cancel; }
}  // namespace

template <class Fingers>
auto* TouchTracker::FindLive(Fingers& fingers, long long source) {
  decltype(&fingers.front()) found = nullptr;
  for (auto& f : fingers)
    if (f.source == source && (f.pending.empty() || !Ends(f.pending.back().type))) found = &f;
  return found;
}

bool TouchTracker::IsDown(long long finger) const { return FindLive(fingers_, finger) != nullptr; }

int TouchTracker::FreeId() const {
  for (int id = 0;; ++id)
    if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) return id;
}

void TouchTracker::Push(PointerEvent type, long long finger, Vec2 position) {
  Finger* f = FindLive(fingers_, finger);
  if (type == PointerEvent::Down) {
    // A second press of a finger already down is only a move.
    if (f) {
      f->pending.push_back({PointerEvent::Move, position});
      return;
    }
    fingers_.push_back({finger, FreeId(), position, false, {}});
    return;
  }
  // Moves and releases of a pointer that is not down (mouse hovering) mean nothing.
  if (f) f->pending.push_back({type, position});
}

void TouchTracker::CancelAll() {
  for (auto& f : fingers_)
    if (f.pending.empty() || !Ends(f.pending.back().type)) f.pending.push_back({PointerEvent::Cancel, f.position});
}

void TouchTracker::Clear() { fingers_.clear(); }

// One frame of one finger; true when the finger is finished.
bool TouchTracker::Step(Finger& f, Touch& out) {
  out.fingerId = f.id;
  if (!f.began) {
    // The press alone: later events wait for the next frame.
    f.began = true;
    out.phase = TouchPhase::Began;
    out.position = f.position;
    return false;
  }
  bool moved = false;
  while (!f.pending.empty()) {
    Raw r = f.pending.front();
    f.pending.pop_front();
    if (r.type == PointerEvent::Cancel) {
      // A cancel has no position of its own: the touch ends where the finger was last seen.
      out.phase = TouchPhase::Cancelled;
      out.position = f.position;
      return true;
    }
    if (!(r.position == f.position)) moved = true;
    f.position = r.position;
    if (r.type == PointerEvent::Up) {
      out.phase = TouchPhase::Ended;
      out.position = f.position;
      return true;
    }
  }
  out.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
  out.position = f.position;
  return false;
}

std::vector<Touch> TouchTracker::NextFrame() {
  std::vector<Touch> list;
  list.reserve(fingers_.size());
  std::vector<Finger> staying;
  for (auto& f : fingers_) {
    Touch t;
    if (!Step(f, t)) staying.push_back(std::move(f));
    list.push_back(t);
  }
  fingers_ = std::move(staying);
  return list;
}

}  // namespace eng
