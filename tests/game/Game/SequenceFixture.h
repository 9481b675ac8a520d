#pragma once
// A small treatment built from member classes by name, played through the
// real touch path: controllers, twelve teeth, a tray, a progress bar, the
// sound controller (without channels: every effect is traced as a drop) and
// the event trace in memory. Touches are given in world units.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/TambroDouble.h"

class C_Instrument;
class C_Problem;
class C_ProblemController;
class C_InstrumentController;
class C_ZubController;
class C_Tarelka;
class C_ProgressBar;
class C_TouchController;
class C_Sound;
class C_Zub;

namespace test {

class SequenceFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;
  using Json = nlohmann::json;

  void SetUp() override;
  void TearDown() override;

  // One scenario: tool classes per step (entries as in the scene data: a
  // name or {"class": ..., parameters}), and problem classes by problem id.
  void Build(const std::vector<std::vector<Json>>& steps, const std::vector<std::vector<Json>>& problems);
  // Level start and treatment start, then one frame.
  void Start();

  // Frames of game time; whole progress steps are counted as they start.
  void Step(int frames = 1);
  void StepSeconds(float s) { Step(static_cast<int>(s / kDt + 0.5f)); }

  // Finger 1 in world units.
  void Down(eng::Vec2 world);
  void MoveFinger(eng::Vec2 world);
  void Up();
  // Presses `tool` where it lies.
  void Pick(C_Instrument* tool);
  // Moves the held tool so that its tip is over `world` (one frame).
  void AimTip(C_Instrument* tool, eng::Vec2 world);
  // Keeps the held tool's tip over `world` for `seconds`.
  void HoldTip(C_Instrument* tool, eng::Vec2 world, float seconds);
  eng::Vec2 Where(const C_Problem* problem) const;
  eng::Vec2 TrayPoint() const;

  // The trace so far, and what it says.
  int Count(const std::string& ev, const std::string& key = "", const Json& value = nullptr) const;
  int Effects(int id) const { return CountSound("other", id); }
  int CountSound(const std::string& channel, int id) const;
  int Solved() const { return Count("solved"); }
  int ProgressSteps() const { return progressSteps; }
  bool InputLocked() const;

  template <class T>
  T* Tool(int index = 0) const {
    int k = index;
    for (C_Instrument* t : tools)
      if (auto* c = dynamic_cast<T*>(t); c && k-- == 0) return c;
    return nullptr;
  }
  template <class T>
  T* Problem(int index = 0) const {
    int k = index;
    for (C_Problem* p : problems)
      if (auto* c = dynamic_cast<T*>(p); c && k-- == 0) return c;
    return nullptr;
  }

  std::unique_ptr<eng::Engine> engine;
  TambroDouble tambro;
  std::vector<Json> trace;
  eng::GameObject* root = nullptr;
  eng::GameObject* plate = nullptr;
  eng::GameObject* mouth = nullptr;
  C_ProblemController* problemController = nullptr;
  C_InstrumentController* toolController = nullptr;
  C_ZubController* teeth = nullptr;
  C_Tarelka* tray = nullptr;
  C_ProgressBar* bar = nullptr;
  C_TouchController* touch = nullptr;
  C_Sound* sound = nullptr;
  std::vector<C_Zub*> zubs;
  std::vector<C_Instrument*> tools;
  std::vector<C_Problem*> problems;
  int progressSteps = 0;
  bool fingerDown = false;
  eng::Vec2 finger{0, 0};
};

}  // namespace test
