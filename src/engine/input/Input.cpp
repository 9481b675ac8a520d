/*
 * Holds the process-wide input state and rebuilds the touch list once per frame. In BeginFrame the
 * feeders push events first, then the tracker turns everything queued into touches, and finally
 * the edges are traced. Game code reads the resulting list until the next frame replaces it.
 */
#include "engine/input/Input.h"

#include <cmath>

#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/input/SdlPointerSource.h"
#include "engine/platform/Screen.h"

namespace eng {
namespace {
struct FeederEntry {
  int id;
  std::function<void()> feeder;
};
struct State {
  std::vector<Touch> touches;
  TouchTracker pointers;
  Input::ScreenToWorldFn screenToWorld;
  std::vector<FeederEntry> feeders;
  int nextFeeder = 1;
};
State& S() {
  static State s;
  return s;
}
constexpr float kDefaultCameraZ = -10;
// Rounds to 4 decimals, so 0.123456 is traced as 0.1235.
double Round4(float v) { return std::round(double(v) * 1e4) / 1e4; }

void TraceEdges(const std::vector<Touch>& touches) {
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) continue;
    Vec3 w = Input::ScreenToWorld(t.position);
    EventTrace::Emit("input",
                     {{"finger", t.fingerId}, {"phase", ToString(t.phase)}, {"x", Round4(w.x)}, {"y", Round4(w.y)}});
  }
}
}  // namespace

const std::vector<Touch>& Input::touches() { return S().touches; }

// The pointer refers into the frame's list, so it must not be kept past the next BeginFrame or
// Reset. Several touches beginning together still count, and the first is returned.
const Touch* Input::PrimaryPress() {
  const Touch* began = nullptr;
  for (const Touch& t : S().touches) {
    if (t.phase != TouchPhase::Began) return nullptr;  // another finger was already down
    if (!began) began = &t;
  }
  return began;
}

void Input::SetScreenToWorld(ScreenToWorldFn fn) { S().screenToWorld = std::move(fn); }

Vec3 Input::ScreenToWorld(Vec2 p) { return S().screenToWorld ? S().screenToWorld(p) : DefaultScreenToWorld(p); }

Vec3 Input::DefaultScreenToWorld(Vec2 p) {
  // A height of 0 is taken as 1 to avoid dividing by zero.
  float h = float(Screen::height() > 0 ? Screen::height() : 1);
  float unitsPerPixel = 2.0f / h;
  // With a 1280 x 720 screen, pixel (640, 360) maps to (0, 0) and the top edge to y = 1; y flips
  // because pixels count downwards.
  return {(p.x - float(Screen::width()) * 0.5f) * unitsPerPixel, (h * 0.5f - p.y) * unitsPerPixel, kDefaultCameraZ};
}

TouchTracker& Input::pointers() { return S().pointers; }

int Input::AddFeeder(std::function<void()> feeder) {
  S().feeders.push_back({S().nextFeeder, std::move(feeder)});
  // Ids are not reused, even after Reset, so a stale id cannot remove a newer feeder.
  return S().nextFeeder++;
}

void Input::RemoveFeeder(int id) {
  std::erase_if(S().feeders, [id](const FeederEntry& e) { return e.id == id; });
}

void Input::Attach(Engine& engine) {
  // Drops feeders and the camera mapping too, so those must be installed after Attach.
  Reset();
  SdlPointerSource::Install();
  engine.AddHook(FramePhase::Input, [] { BeginFrame(); });
}

void Input::BeginFrame() {
  // Copies: a feeder may remove itself.
  auto feeders = S().feeders;
  // Feeders run before NextFrame so that what they push counts in this same frame.
  for (auto& f : feeders) f.feeder();
  S().touches = S().pointers.NextFrame();
  TraceEdges(S().touches);
}

void Input::Reset() {
  S().touches.clear();
  S().pointers.Clear();
  S().feeders.clear();
  S().screenToWorld = nullptr;
}

}  // namespace eng
