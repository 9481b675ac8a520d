#pragma once
// Tools and problems are built from scene data by their class name: each
// concrete class registers a builder, and the scene assembly calls it for
// every tool and problem that a treatment scenario names.
//
//   C_MemberRegistry::AddTool("C_Toothbrush", [](const S_MemberContext& c) { ... return tool; });
//   C_MemberRegistry::BuildTool("C_Toothbrush", context);

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/Game/Problem/S_Problem.h"

namespace eng {
class GameObject;
}
class C_Instrument;
class C_Problem;
class C_CharacterGame;
class C_ZubController;
class C_Tarelka;

// What a builder may use. Everything but `data` and `parent` is the same for
// every member of the scene.
struct S_MemberContext {
  eng::GameObject* parent = nullptr;               // the object to build under
  nlohmann::json data = nlohmann::json::object();  // the member's parameters (class defaults, then the scenario's)
  std::vector<C_CharacterGame*> figures;           // treatment figures, by E_Character value
  C_ZubController* teeth = nullptr;
  C_Tarelka* tray = nullptr;
  // The step-problems of the scenario being built, those built so far (for
  // problems that borrow another problem's tooth).
  const std::vector<S_Problem>* scenarioProblems = nullptr;
};

class C_MemberRegistry {
 public:
  using ToolBuilder = std::function<C_Instrument*(const S_MemberContext&)>;
  using ProblemBuilder = std::function<C_Problem*(const S_MemberContext&)>;

  static void AddTool(const std::string& className, ToolBuilder builder);
  static void AddProblem(const std::string& className, ProblemBuilder builder);
  // nullptr (and an error line) for an unknown class or a failed build.
  static C_Instrument* BuildTool(const std::string& className, const S_MemberContext& context);
  static C_Problem* BuildProblem(const std::string& className, const S_MemberContext& context);
  static bool HasTool(const std::string& className);
  static bool HasProblem(const std::string& className);
  static std::vector<std::string> ToolNames();
  static std::vector<std::string> ProblemNames();
};

// Registers every concrete tool and problem of the game (called once by the scene assembly).
void RegisterGameMembers();
