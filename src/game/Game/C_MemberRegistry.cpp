/*
 * Keeps two tables of builder functions, one for tools and one for problems, keyed by class name.
 * The public calls pick a table by its builder type, so the same name can stand in both without a
 * clash. Builders must be added before a scene asks for them, since a lookup does not add an
 * entry.
 */
#include "game/Game/C_MemberRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace {
template <class B>
std::map<std::string, B>& Table() {
  // Created on first use, so a builder may register even during static initialisation. The two
  // builder types differ in what they return, so each gets a map of its own.
  static std::map<std::string, B> table;
  return table;
}

template <class B, class R>
R* Build(const char* kind, const std::string& name, const S_MemberContext& context) {
  auto& table = Table<B>();
  auto it = table.find(name);
  if (it == table.end()) {
    eng::Log::Error(std::string("scene: no ") + kind + " class " + name);
    return nullptr;
  }
  R* built = it->second(context);
  if (!built) eng::Log::Error(std::string("scene: building ") + kind + " " + name + " failed");
  return built;
}

template <class B>
std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (const auto& [name, builder] : Table<B>()) out.push_back(name);
  return out;
}
}  // namespace

void C_MemberRegistry::AddTool(const std::string& className, ToolBuilder builder) {
  // A second registration under the same name replaces the first.
  Table<ToolBuilder>()[className] = std::move(builder);
}

void C_MemberRegistry::AddProblem(const std::string& className, ProblemBuilder builder) {
  Table<ProblemBuilder>()[className] = std::move(builder);
}

C_Instrument* C_MemberRegistry::BuildTool(const std::string& className, const S_MemberContext& context) {
  return Build<ToolBuilder, C_Instrument>("tool", className, context);
}

C_Problem* C_MemberRegistry::BuildProblem(const std::string& className, const S_MemberContext& context) {
  return Build<ProblemBuilder, C_Problem>("problem", className, context);
}

bool C_MemberRegistry::HasTool(const std::string& className) { return Table<ToolBuilder>().count(className) > 0; }
bool C_MemberRegistry::HasProblem(const std::string& className) { return Table<ProblemBuilder>().count(className) > 0; }
std::vector<std::string> C_MemberRegistry::ToolNames() { return Names<ToolBuilder>(); }
std::vector<std::string> C_MemberRegistry::ProblemNames() { return Names<ProblemBuilder>(); }
