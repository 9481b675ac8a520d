#pragma once
// A headless game scene built in code: camera, touch controller, sound with
// short silent clips, corner buttons, fader, particles, the waiting room with
// two groups of patients and the treatment room with chair, figures, teeth,
// problems, tools, plate, tray and progress bar. The SDK boundary is the
// recording double; tests touch the screen through the engine's pointer list,
// exactly as a finger does, and step frames of 1/60 s.
//
//   scenarios = {{{{2}, {1}}, {{1}}}};  // one scenario: step 0 has two tools, step 1 one
//   BuildScene();                       // start-up runs at once (sdk.created)
//   RunUntil([&] { return WaitingRoomReady(); });
//   Tap(XY(ShownPatients()[0]->transform().position()));

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TambroDouble.h"
#include "engine/EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/automation/SyntheticFinger.h"
#include "engine/core/Math.h"
#include "engine/input/TouchTracker.h"
#include "engine/render/Sprite.h"
#include "game/Character/E_Character.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Problem/C_Problem.h"

namespace eng {
class AudioSource;
class Camera;
}  // namespace eng
class C_BGMuve;
class C_Button;
class C_Chair;
class C_Character;
class C_CharacterGame;
class C_CharacterControllerGame;
class C_Door;
class C_Fader;
class C_GameMananger;
class C_InstrumentController;
class C_MG_ChoiseCharacter;
class C_MG_Game;
class C_Particle;
class C_PlateInstrument;
class C_ProblemController;
class C_ProgressBar;
class C_Sound;
class C_Tarelka;
class C_TouchController;
class C_UI;
class C_Zub;
class C_ZubController;

namespace test {

// A problem that takes a free tooth, needs `hitsToSolve` hits of its tool and
// adds one progress share when solved.
class TestProblem : public C_Problem {
 public:
  using C_Problem::f_Work;
  void f_SetUsedProblem() override;
  void f_Work() override;
  std::string f_ClassName() const override { return "TestProblem"; }

  int hitsToSolve = 1;
  int hits = 0;
  int works = 0;  // f_Work calls, also after solved
  bool onTooth = true;
};

// A tool that hit-tests under its tip on every drag frame.
class TestTool : public C_Instrument {
 public:
  using C_Instrument::f_ActivInstrument;
  using C_Instrument::f_Down;
  using C_Instrument::f_Drag;
  using C_Instrument::f_Up;
  void f_Drag() override;
  void f_ActivInstrument() override { ++activations; }
  void f_SetVoice() override;
  std::string f_ClassName() const override { return "TestTool"; }

  int activations = 0;
  int voices = 0;
  int rayHits = 0;
  static constexpr int kVoice = 14;
};

class GameFixture : public EngineFixture {
 protected:
  // One tool of a step and the instances of its step-problem.
  struct ToolSpec {
    int problems = 1;
    int hits = 1;
  };
  using StepSpec = std::vector<ToolSpec>;
  using ScenarioSpec = std::vector<StepSpec>;

  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kTeeth = 6;
  static constexpr int kEffectChannels = 2;
  static constexpr float kToolTip = 0.2f;  // the tip lies this far above the tool, outside its collider
  static constexpr float kRoomFarEnd = 6.0f;

  void SetUp() override;
  void TearDown() override;

  // Builds the scene; the game manager is created last and starts up at once.
  void BuildScene();

  // --- time
  void Seconds(float s);
  // Steps frames until `done` holds; false when `maxSeconds` pass first.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds = 20.0f);
  float Elapsed(const std::function<bool()>& done, float maxSeconds = 20.0f);

  // --- touch, in world points (mapped to the screen as the built-in player's finger maps them)
  void Push(eng::PointerEvent type, eng::Vec2 world, long long finger = 1);
  void Down(eng::Vec2 world, long long finger = 1) { Push(eng::PointerEvent::Down, world, finger); }
  void Move(eng::Vec2 world, long long finger = 1) { Push(eng::PointerEvent::Move, world, finger); }
  void Up(eng::Vec2 world, long long finger = 1) { Push(eng::PointerEvent::Up, world, finger); }
  void Tap(eng::Vec2 world, long long finger = 1);
  // Down on the tool, a drag frame over `target` (the tip on it), lift there.
  void DragTool(C_Instrument* tool, eng::Vec2 target);
  static eng::Vec2 XY(eng::Vec3 v) { return {v.x, v.y}; }

  // --- flow
  bool WaitingRoomReady() const;
  bool TreatmentReady() const;
  void OpenWaitingRoom();
  // Chooses `patient` and starts the switch to the treatment level (as the door does).
  void SwitchToTreatment(E_Character patient);
  // The same, waiting until the treatment level has opened.
  void OpenTreatment(E_Character patient = E_Character::Bear);
  // Shown patients of the waiting room, in group order (left, right).
  std::vector<C_Character*> ShownPatients() const;
  bool InputUnlocked() const;

  // --- the scenario's parts
  TestTool* Tool(int scenario, int step, int index) const { return tools[scenario][step][index]; }
  const std::vector<TestProblem*>& Problems(int scenario, int problemId) const { return problems[scenario][problemId]; }
  int Scenario() const;
  TestTool* CurrentTool() const;
  // The bar has slid in and drained for the current turn.
  bool BarSettled() const;
  // Solves every problem of the current tool by dragging it over them.
  void SolveCurrentTurn();

  // --- trace
  std::vector<nlohmann::json> Events(const std::string& ev) const;
  std::vector<nlohmann::json> Sounds(const std::string& ch, const std::string& op) const;
  void ClearTrace() { trace.clear(); }
  static eng::SpritePtr TestSprite(const std::string& name);

  // What the tests choose before BuildScene.
  std::vector<ScenarioSpec> scenarios = {{{{2}, {1}}, {{1}}}};
  uint64_t seed = 7;

  TambroDouble sdk;
  std::vector<nlohmann::json> trace;
  LogCapture errors;  // error lines of the debug log

  eng::Camera* camera = nullptr;
  C_GameMananger* manager = nullptr;
  C_TouchController* touch = nullptr;
  C_Sound* sound = nullptr;
  C_UI* ui = nullptr;
  C_Fader* fader = nullptr;
  C_Particle* particle = nullptr;
  C_MG_ChoiseCharacter* waitingRoom = nullptr;
  C_BGMuve* room = nullptr;
  C_Door* door = nullptr;
  std::vector<C_Character*> patients;  // group 0: 3 patients, group 1: 5
  C_MG_Game* treatment = nullptr;
  C_Chair* chair = nullptr;
  std::vector<C_CharacterGame*> figures;
  C_CharacterControllerGame* figureController = nullptr;
  C_ZubController* teeth = nullptr;
  C_ProblemController* problemController = nullptr;
  C_InstrumentController* instruments = nullptr;
  C_PlateInstrument* plate = nullptr;
  C_Tarelka* tray = nullptr;
  C_ProgressBar* bar = nullptr;
  std::vector<eng::SpritePtr> doorFrames;
  std::vector<eng::SpritePtr> icons;                             // one per tool, in build order
  std::vector<std::vector<std::vector<TestTool*>>> tools;        // [scenario][step][i]
  std::vector<std::vector<std::vector<TestProblem*>>> problems;  // [scenario][problem id]

 private:
  void BuildSound(eng::GameObject* parent);
  void BuildUi(eng::GameObject* parent);
  void BuildWaitingRoom(eng::GameObject* parent);
  void BuildTreatment(eng::GameObject* parent);
  void BuildFigures(eng::GameObject* parent);
  void BuildTeeth(eng::GameObject* parent);
  void BuildScenarios(eng::GameObject* level);
  std::string tracePath_;
};

}  // namespace test
