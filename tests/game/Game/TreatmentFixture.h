#pragma once
// A small treatment for tool and problem tests: the bear in the chair with its
// twelve teeth, the problem and tool controllers, a tray, touch input, sound
// channels, sparks and the progress bar. The scenario is built by the game's
// own assembly from the game's default parameters; tests drive it with one
// synthetic finger through the engine's touch list, as a child's finger would.
//
//   Start({{"C_Toothbrush"}}, {{"C_ToothbrushProblem"}});
//   Pick(*tool); HoldTip(*tool, Where(problem), 1.0f); Up();

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/automation/SyntheticFinger.h"
#include "engine/core/Math.h"
#include "engine/render/Offscreen.h"
#include "game/TambroDouble.h"

class C_Instrument;
class C_Problem;
class C_CharacterControllerGame;
class C_CharacterGame;
class C_InstrumentController;
class C_ProblemController;
class C_ProgressBar;
class C_Sound;
class C_Tarelka;
class C_TouchController;
class C_ZubController;
class C_Zub;

namespace test {

class TreatmentFixture : public EngineFixture {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;
  using Json = nlohmann::json;

  void SetUp() override;
  void TearDown() override;

  // One scenario: tool entries per step and problem entries by problem id, as
  // in the scene data (a class name or {"class": ..., parameters...}). Tools
  // are numbered in step order from 0.
  void Build(const std::vector<std::vector<Json>>& steps, const std::vector<std::vector<Json>>& problems);
  // Level start and treatment start, then one frame.
  void Start();
  void Start(const std::vector<std::vector<Json>>& steps, const std::vector<std::vector<Json>>& problems) {
    Build(steps, problems);
    Start();
  }
  // Moves the sequence to turn `id` (for tools that serve a fixed problem id).
  void JumpToTurn(int id);

  // The i-th tool (in step order) or problem (of id `id`) if it is a T.
  template <class T>
  T* ToolAt(size_t i) const {
    return i < tools.size() ? dynamic_cast<T*>(tools[i]) : nullptr;
  }
  template <class T>
  T* ProblemAt(size_t id, size_t i = 0) const {
    return id < problems.size() && i < problems[id].size() ? dynamic_cast<T*>(problems[id][i]) : nullptr;
  }
  // The index-th tool or problem of class T in the scenario.
  template <class T>
  T* Tool(int index = 0) const {
    for (C_Instrument* t : tools)
      if (auto* c = dynamic_cast<T*>(t); c && index-- == 0) return c;
    return nullptr;
  }
  template <class T>
  T* Problem(int index = 0) const {
    for (const auto& id : problems)
      for (C_Problem* p : id)
        if (auto* c = dynamic_cast<T*>(p); c && index-- == 0) return c;
    return nullptr;
  }
  // Every problem, in id order.
  std::vector<C_Problem*> AllProblems() const;

  // Frames of game time; whole progress steps are counted as they start.
  void Step(float dt = kDt);
  void Run(float seconds);
  // Frames run until `done()` holds, at most `maxSeconds` of game time; -1 if never.
  template <class F>
  int FramesUntil(F done, float maxSeconds = 10.0f) {
    for (int f = 0; f < static_cast<int>(maxSeconds / kDt); ++f) {
      if (done()) return f;
      Step();
    }
    return done() ? static_cast<int>(maxSeconds / kDt) : -1;
  }

  // The finger, in world points on the camera plane; each verb runs one frame.
  void Down(eng::Vec2 world);
  void MoveFinger(eng::Vec2 world);
  void Up();
  // Presses the tool on its handle (the middle of its touch area).
  void Pick(C_Instrument& tool);
  // Moves the held tool so that its tip comes over `world`.
  void AimTip(C_Instrument& tool, eng::Vec2 world);
  void AimTip(C_Instrument& tool, eng::Vec3 world) { AimTip(tool, eng::Vec2{world.x, world.y}); }
  // Keeps the held tool's tip over `world` for `seconds`.
  void HoldTip(C_Instrument& tool, eng::Vec2 world, float seconds);
  void HoldTip(C_Instrument& tool, eng::Vec3 world, float seconds) {
    HoldTip(tool, eng::Vec2{world.x, world.y}, seconds);
  }
  // Keeps the finger still for `seconds`.
  void Hold(float seconds) { Run(seconds); }
  bool FingerDown() const { return finger_.down(); }
  eng::Vec2 FingerAt() const { return finger_.position(); }

  // Where things are, in world points.
  static eng::Vec2 Where(const C_Problem* problem);
  eng::Vec2 TrayPoint() const;
  // A tool's tip in world space.
  static eng::Vec3 Tip(const C_Instrument& tool);

  // Trace events of kind `ev` since the last ClearEvents().
  std::vector<Json> Events(const std::string& ev) const;
  void ClearEvents() { trace.clear(); }
  // Events of kind `ev` (with field `key`, of `value` when one is given).
  int Count(const std::string& ev, const std::string& key = "", const Json& value = nullptr) const;
  // Effect sounds of `id` played or dropped.
  int Effects(int id) const;
  // Loop sound events ("play"/"stop") since the last ClearEvents().
  std::vector<std::string> LoopOps() const;
  int ProgressSteps() const { return progressSteps_; }
  bool InputLocked() const;

  // Draws the current frame offscreen (at the screen's size); the pixel
  // (ARGB) under a world point of it. With TZ_SHOTS set to a folder the
  // frame is saved there too as `name`.png, to look at.
  void DrawFrame(const std::string& name);
  uint32_t PixelAt(eng::Vec3 world) const;

  TambroDouble sdk;
  std::vector<std::string> trace;
  std::vector<C_Instrument*> tools;
  std::vector<std::vector<C_Problem*>> problems;
  std::vector<C_Zub*> teeth;
  std::vector<C_CharacterGame*> figures;
  eng::GameObject* room = nullptr;
  eng::GameObject* mouth = nullptr;
  eng::GameObject* plate = nullptr;
  C_TouchController* touch = nullptr;
  C_Sound* sound = nullptr;
  C_Tarelka* tray = nullptr;
  C_ProblemController* problemController = nullptr;
  C_InstrumentController* toolController = nullptr;
  C_ZubController* teethController = nullptr;
  C_ProgressBar* bar = nullptr;
  C_CharacterControllerGame* characters = nullptr;

 private:
  void BuildRoom();
  void BuildSound(eng::GameObject& root);
  void BuildTray(eng::GameObject& root);
  Json game_ = Json::object();  // the game scene's data
  std::unique_ptr<eng::Offscreen> offscreen_;
  eng::SyntheticFinger finger_{1};
  int progressSteps_ = 0;
};

}  // namespace test
