/*
 * Builds a treatment room around the bear's rig, plays scenarios in it with a synthetic finger,
 * and reads the outcome back from the event trace and from rendered pixels. SetUp makes the room,
 * Build adds one scenario's problems and tools to it, and Start initialises the controllers and
 * begins the treatment; gestures come after that. Gestures and waits pass through Step, which
 * advances the engine and counts the progress bar's steps. Trace lines are stored as text and
 * parsed anew by each query, so a query covers all that has happened since SetUp.
 */
#include "game/Game/TreatmentFixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/automation/EventTrace.h"
#include "engine/automation/SyntheticFinger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rig.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Game/C_MemberRegistry.h"
#include "game/Game/C_Particle.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/ScenarioBuild.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Game/Zub/C_ZubController.h"
#include "game/Mananger/C_Sound.h"
#include "game/UI/C_TouchController.h"

namespace test {
namespace {
// Shared by the screen and the offscreen picture. They have to agree, because PixelAt uses screen
// coordinates to read from that picture.
constexpr int kWidth = 1280, kHeight = 720;
// Gives every fake list the ids 0 to 39; a sound id from 40 up would have no clip here.
constexpr int kClips = 40;
// Has to equal the number of entries in the bear's teeth layout, which BuildRoom checks before it
// reads them.
constexpr int kTeeth = 12;
// The bear's open-mouth pose in the chair.
constexpr float kFigureY = -0.3866f, kFigureScale = 0.85f;

// The clips carry names such as loop0 and an empty path, so the sound controller has something to
// choose from without any sound files.
std::vector<std::shared_ptr<eng::AudioClip>> FakeClips(const std::string& kind) {
  std::vector<std::shared_ptr<eng::AudioClip>> clips;
  for (int i = 0; i < kClips; ++i)
    clips.push_back(std::make_shared<eng::AudioClip>(kind + std::to_string(i), std::filesystem::path(), 30.0));
  return clips;
}
}  // namespace

void TreatmentFixture::SetUp() {
  // The base comes first, as the lines below use the engine.
  EngineFixture::SetUp();
  eng::Screen::SetSize(kWidth, kHeight);
  eng::Input::Attach(*engine);
  eng::EventTrace::SetMirror([this](const std::string& line) { trace.push_back(line); });
  RegisterGameMembers();
  // Loaded before the room is built, since BuildRoom takes the teeth's sorting order from it, and
  // Build later those of tools and problems.
  game_ = scene::Load("Game/Scene/game");
  BuildRoom();
}

void TreatmentFixture::TearDown() {
  // The mirror's callback points at this fixture and must not outlive it. The offscreen picture is
  // released while the base's engine is still there, and the static controller pointer is cleared
  // so that the next test does not find a destroyed object behind it.
  eng::EventTrace::SetMirror({});
  offscreen_.reset();
  C_CharacterControllerGame::_get = nullptr;
  EngineFixture::TearDown();
}

void TreatmentFixture::BuildSound(eng::GameObject& root) {
  sound = root.AddComponent<C_Sound>();
  sound->ma_loop = root.AddComponent<eng::AudioSource>();
  sound->ma_loop->loop = true;
  sound->ma_loopClip = FakeClips("loop");
  for (int i = 0; i < 4; ++i) sound->ma_other.push_back(root.AddComponent<eng::AudioSource>());
  sound->ma_otherClip = FakeClips("other");
  sound->ma_voice = root.AddComponent<eng::AudioSource>();
  sound->s_voice.push_back({"en", FakeClips("voice")});
  // Runs last, once the loop, effect and voice sources and their clip lists are in place.
  sound->f_Init();
}

void TreatmentFixture::BuildRoom() {
  room = Make("Room");
  BuildSound(*Make("Sound", room));
  touch = Make("Touch", room)->AddComponent<C_TouchController>();
  Make("Particles", room)->AddComponent<C_Particle>()->f_Init();
  bar = Make("Bar", room)->AddComponent<C_ProgressBar>();

  // The bear in the chair with its mouth open, its teeth laid out as in the game.
  eng::GameObject* camera = Make("Camera", room);
  camera->transform().setPosition({0, 0, -10});
  camera->AddComponent<eng::Camera>()->background = {0.99f, 0.93f, 0.82f, 1};
  eng::GameObject* figure = eng::Rig::Build("Game/Characters/Bear/Game", room);
  ASSERT_NE(figure, nullptr) << "the patient's rig";
  figure->transform().setLocalPosition({0, kFigureY, 0});
  figure->transform().setLocalScale({kFigureScale, kFigureScale, 1});
  // A rig without this child or its renderer merely keeps its own picture, whereas a missing mouth
  // anchor fails the setup, because the teeth hang from it.
  if (auto* m = figure->FindChild("Body/Head/Mouth"))
    if (auto* sr = m->GetComponent<eng::SpriteRenderer>())
      sr->sprite = eng::Sprite::Load("Game/Characters/Bear/Game/MouthOpen");
  eng::GameObject* anchor = figure->FindChild("Body/Head/MouthAnchor");
  ASSERT_NE(anchor, nullptr);
  figures.push_back(figure->AddComponent<C_CharacterGame>());
  characters = Make("Characters", room)->AddComponent<C_CharacterControllerGame>();
  characters->c_character = figures;
  // Published by hand for code that reaches the characters through the static pointer; TearDown
  // takes it back.
  C_CharacterControllerGame::_get = characters;

  // As a child of the anchor, the mouth and its teeth follow the figure's position and scale, so
  // the layout's positions are local to the mouth. The local z of -1 brings them towards the
  // camera, which stands at z = -10.
  mouth = Make("Mouth", anchor);
  mouth->transform().setLocalPosition({0, 0, -1});
  teethController = mouth->AddComponent<C_ZubController>();
  teethController->mt_trans = &mouth->transform();
  scene::Json layout = scene::Load("Game/Characters/Bear/Teeth");
  const scene::Json& places = scene::Array(layout, "teeth");
  // Fatal, because the loop indexes the layout up to kTeeth.
  ASSERT_EQ(places.size(), static_cast<size_t>(kTeeth)) << "the bear's teeth layout";
  for (int i = 0; i < kTeeth; ++i) {
    const scene::Json& info = places[static_cast<size_t>(i)];
    eng::GameObject* t = Make(("Tooth" + std::to_string(i)).c_str(), mouth);
    t->transform().setLocalPosition(scene::V3(info, "pos"));
    t->transform().setLocalEulerAngles({0, 0, scene::Num(info, "rot")});
    auto* zub = t->AddComponent<C_Zub>();
    zub->mt_trans = &t->transform();
    zub->mt_parentStart = &mouth->transform();
    zub->ms_sr = t->AddComponent<eng::SpriteRenderer>();
    zub->ms_sr->sprite = eng::Sprite::Load(scene::Str(info, "sprite"));
    zub->ms_sr->flipX = scene::Flag(info, "flipX");
    zub->ms_sr->flipY = scene::Flag(info, "flipY");
    zub->ms_sr->sortingOrder = scene::Order(game_, "teeth");
    // The tooth's id is its index in the layout and also its place in the teeth list, so the two
    // can be used for each other.
    zub->m_idZub = i;
    zub->m_idZubForma = scene::Int(layout, "jawForm");
    teeth.push_back(zub);
  }
  teethController->c_zub = teeth;

  problemController = Make("Problems", room)->AddComponent<C_ProblemController>();
  toolController = Make("Tools", room)->AddComponent<C_InstrumentController>();
  plate = Make("Plate", room);
  plate->transform().setLocalPosition({0, -0.75f, -1});
  // Comes after the tool controller exists, as BuildTray stores the tray in it.
  BuildTray(*room);
  Step(kDt);  // every Awake has run
}

void TreatmentFixture::BuildTray(eng::GameObject& root) {
  // Left of the patient, clear of the mouth and the plate.
  eng::GameObject* go = Make("Tray", &root);
  go->transform().setPosition({-1.3f, -0.4f, -1});
  go->AddComponent<eng::BoxCollider>(eng::Vec3{0.5f, 0.5f, 0.2f}, eng::Vec3{0, 0, 0});
  tray = go->AddComponent<C_Tarelka>();
  toolController->c_tarelka = tray;
}

void TreatmentFixture::Build(const std::vector<std::vector<Json>>& steps, const std::vector<std::vector<Json>>& ids) {
  Json scenario = {{"steps", Json::array()}, {"problems", ids}};
  for (const auto& step : steps) {
    Json entries = Json::array();
    for (const Json& entry : step) {
      // Gives names and objects one shape, so that a slot can be looked up and added either way.
      Json e = entry.is_object() ? entry : Json{{"class", entry}};
      // Side by side on the plate, unless the entry gives its own slot.
      if (!e.contains("slot")) e["slot"] = {-0.4f + 0.4f * static_cast<float>(entries.size()), 0.0f};
      entries.push_back(e);
    }
    scenario["steps"].push_back(entries);
  }
  scene::S_TreatmentParts parts;
  parts.shared.figures = figures;
  parts.shared.teeth = teethController;
  parts.shared.tray = tray;
  parts.plate = plate;
  parts.problems = problemController;
  parts.tools = toolController;
  // Members draw above the teeth, in the game's layers.
  parts.toolOrder = scene::Order(game_, "tools");
  parts.problemOrder = scene::Order(game_, "problems");
  scene::BuildScenario(scenario, scene::LoadClassDefaults(), parts);

  // Problems stay grouped, so problems[id][n] is the n-th problem of that id, while the tools of
  // all steps go into one flat list.
  for (const S_Problem& id : problemController->s_problem.at(0).s_problem) problems.push_back(id.c_problem);
  for (const S_InstrumentGroup& step : toolController->s_groupInstrument.at(0).s_group)
    tools.insert(tools.end(), step.c_instruments.begin(), step.c_instruments.end());
  for (size_t id = 0; id < ids.size(); ++id)
    EXPECT_EQ(problems[id].size(), ids[id].size()) << "every problem of id " << id << " builds";
  size_t wanted = 0;
  for (const auto& step : steps) wanted += step.size();
  EXPECT_EQ(tools.size(), wanted) << "every tool builds";
}

// Needs Build first. All controllers and the bar are initialised before the treatment starts, and
// the closing frame lets the engine act on the start before a test looks.
void TreatmentFixture::Start() {
  teethController->f_Init();
  problemController->f_Init();
  toolController->f_Init();
  bar->f_Init();
  bar->gameObject().SetActive(true);
  touch->f_DoneTouch(true);
  toolController->f_StartGame();
  Step();
}

void TreatmentFixture::JumpToTurn(int id) {
  // Moves only the problem turn. The step number stays as it was and the problems of skipped turns
  // are not marked done, so checks on a full playthrough do not fit after a jump.
  toolController->m_stepProblem = id;
  problemController->f_SetUsedProblemInstrument(true, id);
}

std::vector<C_Problem*> TreatmentFixture::AllProblems() const {
  std::vector<C_Problem*> all;
  for (const auto& id : problems) all.insert(all.end(), id.begin(), id.end());
  return all;
}

void TreatmentFixture::Step(float dt) {
  engine->Step(dt);
  // Each whole step gives the bar a new curve (its running tween keeps its own copy).
  if (!bar->ac_work.empty()) ++progressSteps_;
  // Cleared after each frame, so that a curve is counted once, in the frame it appears. A test
  // that reads ac_work after a step finds it empty.
  bar->ac_work = eng::Curve();
}

void TreatmentFixture::Run(float seconds) {
  // Rounds to the nearest whole frame; a time shorter than half a frame runs none.
  for (int i = static_cast<int>(seconds / kDt + 0.5f); i > 0; --i) Step();
}

void TreatmentFixture::Down(eng::Vec2 world) {
  finger_.Down(world);
  Step();
}

void TreatmentFixture::MoveFinger(eng::Vec2 world) {
  finger_.Move(world);
  Step();
}

void TreatmentFixture::Up() {
  finger_.Up();
  Step();
}

void TreatmentFixture::Pick(C_Instrument& tool) {
  eng::Vec3 p =
      tool.mc_collider ? tool.transform().TransformPoint(tool.mc_collider->localCenter()) : tool.transform().position();
  Down({p.x, p.y});
}

void TreatmentFixture::AimTip(C_Instrument& tool, eng::Vec2 world) {
  if (!tool.mt_ray || tool.mt_ray->parent() == &tool.transform()) {
    // The tool follows the finger at its vertical offset; the tip sits where it sits on the tool.
    eng::Vec3 at = tool.transform().position(), t = Tip(tool);
    // For a tool at (0, 0) with its tip at (0.2, -0.1) and an offset of 0.1, aiming at (1, 1)
    // sends the finger to (0.8, 1). The tool rises to (0.8, 1.1) and the tip meets (1, 1).
    MoveFinger({world.x - (t.x - at.x), world.y - (t.y - at.y) - tool.m_offsetMuve});
    return;
  }
  // A moving part (the cotton's piece): the tip keeps its place relative to the
  // finger once it follows it, which takes one frame after the press.
  for (int i = 0; i < 2; ++i) {
    eng::Vec3 t = Tip(tool);
    if (i == 1 && std::abs(t.x - world.x) + std::abs(t.y - world.y) < 1e-3f) return;
    eng::Vec2 at = finger_.position();
    // Shifts the finger by the distance the tip still lacks: finger at (0.5, 0), tip at (0.6, 0.1)
    // and target (0, 0) give (-0.1, -0.1). The second pass measures again, since the part may not
    // have followed the finger during the first.
    MoveFinger({world.x - (t.x - at.x), world.y - (t.y - at.y)});
  }
}

void TreatmentFixture::HoldTip(C_Instrument& tool, eng::Vec2 world, float seconds) {
  // Counts aims, not frames: a moving part may need two frames for one aim, so the hold can last
  // longer than asked.
  for (int i = static_cast<int>(seconds / kDt + 0.5f); i > 0; --i) AimTip(tool, world);
}

eng::Vec2 TreatmentFixture::Where(const C_Problem* problem) {
  eng::Vec3 p = problem->transform().position();
  return {p.x, p.y};
}

eng::Vec2 TreatmentFixture::TrayPoint() const {
  eng::Vec3 p = tray->transform().position();
  return {p.x, p.y};
}

eng::Vec3 TreatmentFixture::Tip(const C_Instrument& tool) {
  return tool.mt_ray ? tool.mt_ray->position() : tool.transform().position();
}

void TreatmentFixture::DrawFrame(const std::string& name) {
  // Made at the first drawing and reused, so tests that draw nothing never create it.
  if (!offscreen_) offscreen_ = std::make_unique<eng::Offscreen>(kWidth, kHeight);
  ASSERT_TRUE(offscreen_->ok());
  eng::RenderPass::DrawFrame();
  // The picture is written only when the variable names a directory; the drawing itself happens
  // either way, so PixelAt does not depend on it.
  if (const char* dir = std::getenv("TZ_SHOTS")) eng::Graphics::SavePng(std::string(dir) + "/" + name + ".png");
}

uint32_t TreatmentFixture::PixelAt(eng::Vec3 world) const {
  eng::Vec2 p = eng::SyntheticFinger::ScreenOf({world.x, world.y});
  // Reads the picture as last drawn, so DrawFrame must follow a change before it can be seen here.
  // Before the first drawing the result is 0, which is no proof of a black pixel.
  return offscreen_ ? offscreen_->Pixel(static_cast<int>(p.x), static_cast<int>(p.y)) : 0;
}

std::vector<nlohmann::json> TreatmentFixture::Events(const std::string& ev) const {
  std::vector<nlohmann::json> out;
  for (const std::string& line : trace) {
    // With exceptions turned off, a malformed line becomes a discarded value, fails the object
    // test and is left out instead of ending the test.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.value("ev", "") == ev) out.push_back(j);
  }
  return out;
}

int TreatmentFixture::Count(const std::string& ev, const std::string& key, const Json& value) const {
  int n = 0;
  for (const Json& line : Events(ev))
    if (key.empty() || (line.contains(key) && (value.is_null() || line[key] == value))) ++n;
  return n;
}

int TreatmentFixture::Effects(int id) const {
  int n = 0;
  for (const Json& e : Events("sound"))
    if (e.value("ch", "") == "other" && e.value("id", -1) == id) ++n;
  return n;
}

std::vector<std::string> TreatmentFixture::LoopOps() const {
  std::vector<std::string> out;
  // Keeps trace order, so a test can compare the whole course of the loop channel. A line with op
  // "play" and id 3 becomes "play:3", and one without an id ends in ":-1".
  for (const auto& e : Events("sound"))
    if (e.value("ch", "") == "loop") out.push_back(e.value("op", "") + ":" + std::to_string(e.value("id", -1)));
  return out;
}

bool TreatmentFixture::InputLocked() const { return !touch->m_clik; }

}  // namespace test
