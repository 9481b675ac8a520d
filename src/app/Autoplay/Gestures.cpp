#include "app/Autoplay/Gestures.h"

#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "app/Autoplay/GameView.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Problem/C_Problem.h"

namespace autoplay {
namespace {

constexpr float kReach = 0.35f;       // seconds to carry a tool to a problem
constexpr float kWorkLimit = 6.0f;    // seconds spent on one problem before trying again
constexpr float kReturnWait = 0.45f;  // the tool glides back and wobbles
constexpr int kAttempts = 4;

// Where the finger must be for the tool's tip to be at `target`.
eng::Vec2 FingerFor(const C_Instrument& tool, eng::Vec2 finger, eng::Vec2 target) {
  eng::Vec3 tip = tool.f_WorkPoint();
  return target - (eng::Vec2{tip.x, tip.y} - finger);
}

bool TurnOver(const C_Instrument* tool) { return CurrentTool() != tool; }

eng::Routine Wait(float seconds) { co_await eng::Seconds{seconds}; }

eng::Routine PickUp(SyntheticFinger& finger, const C_Instrument& tool) {
  eng::Vec2 at = AreaCentre(tool);
  finger.Down(at);
  co_await eng::NextFrame{};
  co_await finger.Glide(at + eng::Vec2{0.0f, 0.05f}, 0.1f);  // the tool now hangs on the finger
}

eng::Routine LetGo(SyntheticFinger& finger) {
  finger.Up();
  co_await Wait(kReturnWait);
}

// Work one problem: `work` runs with the tip on it until it is solved or time is up.
using Work = std::function<eng::Routine(SyntheticFinger&, C_Instrument&, C_Problem&)>;

// Back and forth over the problem for up to `seconds`.
Work RubFor(float seconds) {
  return [seconds](SyntheticFinger& finger, C_Instrument& tool, C_Problem& problem) -> eng::Routine {
    co_await finger.Glide(FingerFor(tool, finger.position(), AreaCentre(problem)), kReach);
    eng::Vec2 base = finger.position();
    for (float t = 0; t < seconds && !problem.m_done && !TurnOver(&tool); t += co_await eng::FrameTime{}) {
      finger.Move(base + eng::Vec2{0.06f * std::sin(t * 14.0f), 0.02f * std::sin(t * 9.0f)});
      co_await eng::NextFrame{};
    }
  };
}
const Work Rub = RubFor(kWorkLimit);

eng::Routine Hold(SyntheticFinger& finger, C_Instrument& tool, C_Problem& problem) {
  co_await finger.Glide(FingerFor(tool, finger.position(), AreaCentre(problem)), kReach);
  for (float t = 0; t < kWorkLimit && !problem.m_done && !TurnOver(&tool); t += co_await eng::FrameTime{})
    co_await eng::NextFrame{};
}

// One problem per carry: the tool is let go over it (placing tools, one-shot tools).
eng::Routine Place(SyntheticFinger& finger, C_Instrument& tool, C_Problem& problem) {
  co_await finger.Glide(FingerFor(tool, finger.position(), AreaCentre(problem)), kReach);
  co_await Wait(0.2f);
}

// Held still on the problem for a while, then carried to the tray and let go
// there (forceps: grip and pull; tweezers: grip; cotton: soak).
Work HoldThenCarry(float seconds, Work first) {
  return [seconds, first = std::move(first)](SyntheticFinger& finger, C_Instrument& tool,
                                             C_Problem& problem) -> eng::Routine {
    co_await first(finger, tool, problem);
    for (float t = 0; t < seconds && !TurnOver(&tool); t += co_await eng::FrameTime{}) co_await eng::NextFrame{};
    co_await finger.Glide(FingerFor(tool, finger.position(), TrayPoint()), 0.5f);
    co_await Wait(0.6f);
  };
}

eng::Routine Reach(SyntheticFinger& finger, C_Instrument& tool, C_Problem& problem) {
  co_await finger.Glide(FingerFor(tool, finger.position(), AreaCentre(problem)), kReach);
}

struct Style {
  Work work;
  bool releaseEachProblem = false;  // let go after every problem (and pick the tool up again)
};

Style StyleOf(const std::string& className) {
  static const std::map<std::string, Style> styles = {
      {"C_AirTool", {Place, true}},
      {"C_Gel", {Place, true}},
      {"C_NewZub", {Place, true}},
      {"C_Breket", {Place, true}},
      {"C_Syringe", {Hold, false}},
      {"C_ScanerWindow", {Hold, false}},
      {"C_Lazer", {Hold, false}},
      {"C_WhiteningMachine", {Hold, false}},
      {"C_Forceps", {HoldThenCarry(3.5f, Reach), true}},
      {"C_Pincet", {HoldThenCarry(0.4f, Reach), true}},
      {"C_Wadding", {HoldThenCarry(0.0f, RubFor(2.6f)), true}},  // a piece soaks in about 2 s
  };
  auto it = styles.find(className);
  return it != styles.end() ? it->second : Style{Rub, false};
}

}  // namespace

eng::Routine UseTool(SyntheticFinger& finger, C_Instrument* tool) {
  Style style = StyleOf(tool->f_ClassName());
  for (int attempt = 0; attempt < kAttempts && !TurnOver(tool); ++attempt) {
    co_await PickUp(finger, *tool);
    for (C_Problem* problem : OpenProblems()) {
      if (TurnOver(tool)) break;
      co_await style.work(finger, *tool, *problem);
      if (style.releaseEachProblem) break;
    }
    co_await LetGo(finger);
  }
}

eng::Routine TryWrongTool(SyntheticFinger& finger, C_Instrument* tool) {
  co_await PickUp(finger, *tool);
  co_await finger.Glide(finger.position() + eng::Vec2{0.1f, 0.5f}, 0.4f);
  co_await LetGo(finger);
}

}  // namespace autoplay
