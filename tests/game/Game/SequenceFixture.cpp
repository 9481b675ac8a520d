/*
 * Sets up a small treatment in code, builds a scenario into it and plays it by pushing pointer
 * events and stepping the engine. A test calls Build and then Start, because Start initialises the
 * controllers whose groups Build has filled, and only then makes gestures. Each gesture ends in at
 * least one engine frame, so its effects can be checked as soon as it returns. The engine's event
 * trace is mirrored into memory as parsed JSON, and the counting methods answer from that list.
 */
#include "game/Game/SequenceFixture.h"

#include <cmath>

#include "engine/automation/EventTrace.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/ScenarioBuild.h"
#include "game/Game/C_MemberRegistry.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Game/Zub/C_ZubController.h"
#include "game/Mananger/C_Sound.h"
#include "game/UI/C_TouchController.h"

namespace test {
namespace {
// The layout in SetUp assumes two rows of six, so another count needs new row arithmetic there.
constexpr int kTeeth = 12;
constexpr long long kFinger = 1;

}  // namespace

void SequenceFixture::SetUp() {
  engine = std::make_unique<eng::Engine>();
  eng::Input::Attach(*engine);
  // Screen and world coordinates are made the same, which lets the gestures push world points as
  // pointer positions without a camera.
  eng::Input::SetScreenToWorld([](eng::Vec2 s) { return eng::Vec3{s.x, s.y, -10}; });
  // The callback holds this fixture's pointer, so TearDown has to remove it. Each line must be
  // valid JSON, as parse throws otherwise.
  eng::EventTrace::SetMirror([this](const std::string& line) { trace.push_back(nlohmann::json::parse(line)); });
  RegisterGameMembers();

  root = eng::GameObject::Create("Treatment");
  touch = root->AddComponent<C_TouchController>();
  sound = eng::GameObject::Create("Sound", root)->AddComponent<C_Sound>();
  sound->f_Init();
  problemController = eng::GameObject::Create("Problems", root)->AddComponent<C_ProblemController>();
  toolController = eng::GameObject::Create("Tools", root)->AddComponent<C_InstrumentController>();
  plate = eng::GameObject::Create("Plate", root);

  eng::GameObject* trayObject = eng::GameObject::Create("Tray", root);
  trayObject->transform().setPosition({0, 0, -1});
  trayObject->AddComponent<eng::BoxCollider>(eng::Vec3{0.5f, 0.5f, 0.2f}, eng::Vec3{0, 0, 0});
  tray = trayObject->AddComponent<C_Tarelka>();
  toolController->c_tarelka = tray;

  bar = eng::GameObject::Create("Bar", root)->AddComponent<C_ProgressBar>();

  mouth = eng::GameObject::Create("Mouth", root);
  mouth->transform().setPosition({0, 0, -1});
  teeth = mouth->AddComponent<C_ZubController>();
  eng::SpritePtr picture = eng::Sprite::Load("Game/Zub/Tooth/Molar");
  for (int i = 0; i < kTeeth; ++i) {
    eng::GameObject* go = eng::GameObject::Create("Zub" + std::to_string(i), mouth);
    auto* zub = go->AddComponent<C_Zub>();
    zub->ms_sr = go->AddComponent<eng::SpriteRenderer>();
    zub->mt_parentStart = &mouth->transform();
    // Columns run from -0.3 to 0.3 in steps of 0.12. Tooth 7 is column 1 of the second row: x =
    // -0.3 + 0.12 = -0.18, y = -0.12.
    float x = -0.3f + 0.12f * static_cast<float>(i % 6);
    zub->f_Uzed({x, i < 6 ? 0.12f : -0.12f, 0}, 0, picture, nullptr, S_FlipZub{}, i, 0);
    teeth->c_zub.push_back(zub);
    zubs.push_back(zub);
  }
}

void SequenceFixture::TearDown() {
  // The mirror goes first, so that nothing traced while the engine is destroyed reaches this
  // fixture. The input state is static and outlives the engine, hence the separate reset at the
  // end.
  eng::EventTrace::SetMirror(nullptr);
  eng::Input::SetScreenToWorld(nullptr);
  engine.reset();
  eng::Input::Reset();
}

void SequenceFixture::Build(const std::vector<std::vector<Json>>& steps, const std::vector<std::vector<Json>>& ids) {
  Json scenario = {{"steps", Json::array()}, {"problems", ids}};
  for (const auto& step : steps) {
    Json entries = Json::array();
    for (const Json& entry : step) {
      // A bare class name is wrapped in an object because the slot has to be stored next to it.
      Json e = entry.is_object() ? entry : Json{{"class", entry}};
      // Replaces any slot the entry came with. The first tool of a step lands at x = 0.5 + 0.35 =
      // 0.85, the second at 1.2, so tools of one step do not share a place.
      e["slot"] = {0.5f + 0.35f * static_cast<float>(entries.size() + 1), -0.7f};
      entries.push_back(e);
    }
    scenario["steps"].push_back(entries);
  }
  scene::S_TreatmentParts parts;
  parts.shared.teeth = teeth;
  parts.shared.tray = tray;
  parts.plate = plate;
  parts.problems = problemController;
  parts.tools = toolController;
  scene::BuildScenario(scenario, scene::LoadClassDefaults(), parts);

  // Both lists are flattened in id and step order, so an index given to Problem or Tool counts
  // across the whole scenario, not within one id or step.
  for (const S_Problem& id : problemController->s_problem.at(0).s_problem)
    problems.insert(problems.end(), id.c_problem.begin(), id.c_problem.end());
  for (const S_InstrumentGroup& step : toolController->s_groupInstrument.at(0).s_group)
    tools.insert(tools.end(), step.c_instruments.begin(), step.c_instruments.end());
  size_t wantedProblems = 0, wantedTools = 0;
  for (const auto& id : ids) wantedProblems += id.size();
  for (const auto& step : steps) wantedTools += step.size();
  ASSERT_EQ(problems.size(), wantedProblems) << "every problem builds";
  ASSERT_EQ(tools.size(), wantedTools) << "every tool builds";
}

void SequenceFixture::Start() {
  teeth->f_Init();
  problemController->f_Init();
  toolController->f_Init();
  bar->f_Init();
  bar->gameObject().SetActive(true);
  touch->f_DoneTouch(true);
  toolController->f_StartGame();
  Step();
}

void SequenceFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine->Step(kDt);
    // Each whole step gives the bar a new curve (its running tween keeps its own copy).
    if (!bar->ac_work.empty()) ++progressSteps;
    // Emptying the curve is what makes the next non-empty one a new step; left in place, the same
    // curve would be counted again on every frame. Two steps begun within one frame count as one.
    bar->ac_work = eng::Curve();
  }
}

void SequenceFixture::Down(eng::Vec2 world) {
  // The position is remembered because Up releases at the last point and AimTip works out its move
  // from it.
  finger = world;
  fingerDown = true;
  eng::Input::pointers().Push(eng::PointerEvent::Down, kFinger, world);
  Step();
}

void SequenceFixture::MoveFinger(eng::Vec2 world) {
  finger = world;
  eng::Input::pointers().Push(eng::PointerEvent::Move, kFinger, world);
  Step();
}

void SequenceFixture::Up() {
  fingerDown = false;
  eng::Input::pointers().Push(eng::PointerEvent::Up, kFinger, finger);
  Step();
}

void SequenceFixture::Pick(C_Instrument* tool) {
  // In the middle of its touch area.
  eng::Vec3 p = tool->mc_collider ? tool->transform().TransformPoint(tool->mc_collider->localCenter())
                                  : tool->transform().position();
  Down({p.x, p.y});
}

void SequenceFixture::AimTip(C_Instrument* tool, eng::Vec2 world) {
  auto tip = [tool] { return tool->mt_ray ? tool->mt_ray->position() : tool->transform().position(); };
  if (!tool->mt_ray || tool->mt_ray->parent() == &tool->transform()) {
    // The tool follows the finger at its vertical offset; the tip sits where it sits on the tool.
    eng::Vec3 at = tool->transform().position(), t = tip();
    // With the tool at (1, 0), its tip at (1.1, 0.2), an offset of 0.3 and a target of (0, 0), the
    // finger goes to (-0.1, -0.5): the tool then stands at (-0.1, -0.2) and the tip on the target.
    MoveFinger({world.x - (t.x - at.x), world.y - (t.y - at.y) - tool->m_offsetMuve});
    return;
  }
  // A moving part (the cotton's piece): the tip keeps its place relative to the
  // finger once it follows it, which takes one frame after the press.
  for (int i = 0; i < 2; ++i) {
    eng::Vec3 t = tip();
    // The second pass is skipped once the tip is within a thousandth of the target, so an aim
    // costs one frame or two.
    if (i == 1 && std::abs(t.x - world.x) + std::abs(t.y - world.y) < 1e-3f) return;
    MoveFinger({world.x - (t.x - finger.x), world.y - (t.y - finger.y)});
  }
}

void SequenceFixture::HoldTip(C_Instrument* tool, eng::Vec2 world, float seconds) {
  // Adding a half rounds to the nearest frame. The aim is repeated on each of them, so a
  // target-relative error from the tool's own motion is corrected as it goes.
  int frames = static_cast<int>(seconds / kDt + 0.5f);
  for (int i = 0; i < frames; ++i) AimTip(tool, world);
}

eng::Vec2 SequenceFixture::Where(const C_Problem* problem) const {
  eng::Vec3 p = problem->transform().position();
  return {p.x, p.y};
}

eng::Vec2 SequenceFixture::TrayPoint() const {
  eng::Vec3 p = tray->transform().position();
  return {p.x, p.y};
}

int SequenceFixture::Count(const std::string& ev, const std::string& key, const Json& value) const {
  // An empty key counts every line of the event, and a null value accepts whatever the key holds,
  // provided the key is there.
  int n = 0;
  for (const Json& line : trace)
    if (line.value("ev", "") == ev && (key.empty() || (line.contains(key) && (value.is_null() || line[key] == value))))
      ++n;
  return n;
}

int SequenceFixture::CountSound(const std::string& channel, int id) const {
  int n = 0;
  // A sound line without an id reads as -1, so it cannot be mistaken for effect 0.
  for (const Json& line : trace)
    if (line.value("ev", "") == "sound" && line.value("ch", "") == channel && line.value("id", -1) == id) ++n;
  return n;
}

bool SequenceFixture::InputLocked() const { return !touch->m_clik; }

}  // namespace test
