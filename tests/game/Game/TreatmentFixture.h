#pragma once
// A small treatment built in code for tool and problem tests: a mouth with
// twelve teeth, the problem and tool controllers, touch input, sound channels,
// sparks and the progress bar. Tools and problems are built through the member
// registry from the game's default parameters; tests drive them with
// synthetic touches through the engine's touch list, as a finger would.
//
//   Start({{"C_Toothbrush"}}, {{"C_ToothbrushProblem"}});
//   Grab(*tool); TipTo(*tool, problem->transform().position()); Hold(1.0f); Release();

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/TambroDouble.h"
#include "engine/EngineFixture.h"
#include "engine/core/Math.h"
#include "engine/render/Offscreen.h"

class C_Instrument;
class C_Problem;
class C_CharacterControllerGame;
class C_CharacterGame;
class C_InstrumentController;
class C_ProblemController;
class C_ProgressBar;
class C_TouchController;
class C_ZubController;
class C_Zub;

namespace test {

class TreatmentFixture : public EngineFixture {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // Builds one scenario and starts the treatment. A tool entry is a class name;
  // a problem entry is a class name or {"class": ..., parameters...}. Problems
  // are listed by problem id; tools are numbered in step order from 0.
  void Start(const std::vector<std::vector<std::string>>& steps, const std::vector<std::vector<nlohmann::json>>& problems);
  // Moves the sequence to turn `id` (for tools that serve a fixed problem id).
  void JumpToTurn(int id);

  template <class T>
  T* ToolAt(size_t i) const {
    return i < tools.size() ? dynamic_cast<T*>(tools[i]) : nullptr;
  }
  template <class T>
  T* ProblemAt(size_t id, size_t i = 0) const {
    return id < problems.size() && i < problems[id].size() ? dynamic_cast<T*>(problems[id][i]) : nullptr;
  }

  // Touches (world points on the camera plane).
  void Down(eng::Vec2 world);
  void Move(eng::Vec2 world);
  void Up();
  // Presses the tool on its handle (the middle of its collider) and runs a frame.
  void Grab(C_Instrument& tool);
  // Moves the finger so the tool's tip comes over `world` (as far as the last
  // frame showed where the tip sits for a finger) and runs one frame.
  void TipTo(C_Instrument& tool, eng::Vec3 world);
  // Two such frames: the tip is then exactly over `world`.
  void Aim(C_Instrument& tool, eng::Vec3 world);
  // Keeps the finger still for about `seconds`.
  void Hold(float seconds);
  void Release();
  // Frames run until `done()` holds, at most `maxSeconds` of game time; -1 if never.
  template <class F>
  int FramesUntil(F done, float maxSeconds = 10.0f) {
    for (int f = 0; f < static_cast<int>(maxSeconds / kDt); ++f) {
      if (done()) return f;
      Step(kDt);
    }
    return done() ? static_cast<int>(maxSeconds / kDt) : -1;
  }
  // Runs `seconds` of game time.
  void Run(float seconds) { Steps(static_cast<int>(seconds / kDt + 0.5f), kDt); }

  // Trace events of kind `ev` since the last ClearEvents().
  std::vector<nlohmann::json> Events(const std::string& ev) const;
  void ClearEvents() { trace.clear(); }
  // Loop sound events ("play"/"stop") since the last ClearEvents().
  std::vector<std::string> LoopOps() const;

  // Draws the current frame offscreen (at the screen's size); the pixel
  // (ARGB) under a world point of it. With TZ_SHOTS set to a folder the
  // frame is saved there too as `name`.png, to look at.
  void DrawFrame(const std::string& name);
  uint32_t PixelAt(eng::Vec3 world) const;

  // A tool's tip in world space.
  static eng::Vec3 Tip(const C_Instrument& tool);

  TambroDouble sdk;
  std::vector<std::string> trace;
  std::vector<C_Instrument*> tools;
  std::vector<std::vector<C_Problem*>> problems;
  std::vector<C_Zub*> teeth;
  std::vector<C_CharacterGame*> figures;
  eng::GameObject* mouth = nullptr;
  eng::GameObject* plate = nullptr;
  C_TouchController* touch = nullptr;
  C_ProblemController* problemController = nullptr;
  C_InstrumentController* toolController = nullptr;
  C_ZubController* teethController = nullptr;
  C_ProgressBar* bar = nullptr;
  C_CharacterControllerGame* characters = nullptr;

 private:
  void BuildRoom();
  void BuildSound(eng::GameObject& root);
  std::unique_ptr<eng::Offscreen> offscreen_;
  eng::Vec2 finger_{0, 0};
  eng::Vec2 grip_{0, 0};  // tip minus finger
};

}  // namespace test
