/*
 * Builds a small but complete game scene in code, with a waiting room, a treatment room, buttons
 * and sound channels, and plays it frame by frame with synthetic touches. SetUp prepares the
 * screen, input and an event trace that is mirrored into memory; the scene itself appears only
 * when BuildScene runs, usually through OpenWaitingRoom or OpenTreatment. The seed and the
 * scenarios must therefore be set before that call. After it, helpers push pointer events, step
 * time until a condition holds, and read results from the components or the trace.
 */
#include "GameFixture.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/Character/C_Character.h"
#include "game/Character/C_CharacterController.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Character/C_Eyes.h"
#include "game/ChoiseCharacter/C_BGMuve.h"
#include "game/ChoiseCharacter/C_Door.h"
#include "game/ChoiseCharacter/C_MG_ChoiseCharacter.h"
#include "game/Game/C_Chair.h"
#include "game/Game/C_MG_Game.h"
#include "game/Game/C_Particle.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_PlateInstrument.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/Progress/C_ProgressIcon.h"
#include "game/Game/Zub/C_HelpZub.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Game/Zub/C_ZubController.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Mananger/C_Sound.h"
#include "game/Other/C_Fader.h"
#include "game/UI/C_Button.h"
#include "game/UI/C_TouchController.h"
#include "game/UI/C_UI.h"

namespace test {

// --- test members

void TestProblem::f_SetUsedProblem() {
  // Only the hits start again; works keeps counting over repeated use of the same problem.
  hits = 0;
  // Each use draws another tooth from the pool. When the pool is empty c_zub becomes null and the
  // problem stays under its present parent. Without onTooth, a c_zub set beforehand is kept.
  if (onTooth && C_ZubController::_get) c_zub = C_ZubController::_get->f_GetZub();
  if (c_zub) {
    Trans().SetParent(c_zub->mt_trans, false);
    Trans().setLocalPosition({0, 0, 0});
  }
  gameObject().SetActive(true);
}

void TestProblem::f_Work() {
  ++works;
  // Every call counts in works, but hits stop rising once the problem is done. With hitsToSolve 2
  // the first call leaves hits at 1 and returns, and the second reaches 2 and solves it.
  if (m_done || ++hits < hitsToSolve) return;
  f_SetDone();  // the bar counts the solved share
  f_ActivCollider(false);
}

// Counts the drag calls in which the tool's ray found something, not separate touches, so a long
// drag over one problem can add many.
void TestTool::f_Drag() {
  if (f_Ray()) ++rayHits;
}

void TestTool::f_SetVoice() {
  ++voices;
  C_Sound::Voice(kVoice);
}

// --- set-up

void GameFixture::SetUp() {
  EngineFixture::SetUp();
  eng::Screen::SetSize(1280, 720);
  eng::Input::Attach(*engine);
  // The targets line is written only while a trace file is open.
  tracePath_ = (std::filesystem::path(::testing::TempDir()) / "game_trace.jsonl").string();
  eng::EventTrace::Open(tracePath_);
  // Each trace line is parsed as it is written, so a malformed line throws right there. The
  // callback captures this fixture and must not outlive it, which is why TearDown detaches it.
  eng::EventTrace::SetMirror([this](const std::string& line) { trace.push_back(nlohmann::json::parse(line)); });
}

void GameFixture::TearDown() {
  // The mirror goes first because it points into this fixture. The file is closed before it is
  // removed, since some platforms refuse to delete an open file.
  eng::EventTrace::SetMirror(nullptr);
  eng::EventTrace::Close();
  std::filesystem::remove(tracePath_);
  EngineFixture::TearDown();
  eng::Input::Reset();
}

eng::SpritePtr GameFixture::TestSprite(const std::string& name) {
  // The surface is never painted: tests compare which sprite is set, not how it looks.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  auto texture = eng::Texture::FromSurface(s, name);  // copies the pixels
  SDL_FreeSurface(s);
  return eng::Sprite::Create(texture, {0.5f, 0.5f}, 4.0f);
}

namespace {

// With a null parent the object is a root, and the local position is then its world position.
eng::GameObject* At(const char* name, eng::GameObject* parent, eng::Vec3 local) {
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  go->transform().setLocalPosition(local);
  return go;
}

eng::BoxCollider* Box(eng::GameObject* go, eng::Vec3 size, eng::Vec3 center = {0, 0, 0}) {
  return go->AddComponent<eng::BoxCollider>(size, center);
}

std::shared_ptr<eng::AudioClip> Clip(const std::string& path, double length) {
  return std::make_shared<eng::AudioClip>(path, std::filesystem::path(), length);
}

// The number goes into the name, so every clip can be told apart: kind "Voice/en" with n = 30
// gives "Test/Voice/en/0" to "Test/Voice/en/29".
C_Sound::Clips Clips(const std::string& kind, int n, double length) {
  C_Sound::Clips list;
  for (int i = 0; i < n; ++i) list.push_back(Clip("Test/" + kind + "/" + std::to_string(i), length));
  return list;
}

}  // namespace

void GameFixture::BuildScene() {
  // Seeded before any object exists, so that random choices made while the scene is built also
  // repeat for the same seed.
  eng::Random::Seed(seed);
  eng::World::BuildScope scope(engine->world());
  // Smaller z is nearer to the camera. From front to back the scene uses -9 for the fader, -6 for
  // the buttons, -4 for the sparks, -2 for the bar, -1 for the plate and tray, and 1 for the chair
  // and table.
  eng::GameObject* cam = At("Camera", nullptr, {0, 0, -10});
  camera = cam->AddComponent<eng::Camera>();
  camera->orthographicSize = 1;

  eng::GameObject* game = eng::GameObject::Create("Game");
  touch = eng::GameObject::Create("Touch", game)->AddComponent<C_TouchController>();
  BuildSound(game);
  BuildUi(game);

  eng::GameObject* fadeGo = At("Fader", game, {0, 0, -9});
  auto* black = fadeGo->AddComponent<eng::SpriteRenderer>();
  fader = fadeGo->AddComponent<C_Fader>();
  fader->m_spRen = black;

  particle = eng::GameObject::Create("Particles", game)->AddComponent<C_Particle>();
  for (const char* n : {"Spark0", "Spark1"}) particle->mg_clik.push_back(At(n, &particle->gameObject(), {0, 0, -4}));
  particle->mg_ballon = eng::GameObject::Create("Balloons", &particle->gameObject());

  BuildWaitingRoom(game);
  BuildTreatment(game);

  // The manager is wired last because it takes pointers that the builders above have filled in:
  // patients and waitingRoom from one, figureController and treatment from the other.
  manager = game->AddComponent<C_GameMananger>();
  manager->c_sound = sound;
  manager->c_ui = ui;
  manager->c_character = eng::GameObject::Create("Patients", game)->AddComponent<C_CharacterController>();
  S_CharacterChoise g0, g1;
  g0.ms_characterPos = "front";
  g1.ms_characterPos = "back";
  // Patients 0 to 2 go to the front group and 3 to 7 to the back one. BuildWaitingRoom places them
  // by the same split, so the two must change together.
  for (size_t i = 0; i < patients.size(); ++i) (i < 3 ? g0 : g1).c_character.push_back(patients[i]);
  manager->c_character->c_character = {g0, g1};
  manager->c_characterGame = figureController;
  manager->c_particle = particle;
  // The position in this list is the number passed to f_ChoiseGame: 0 opens the waiting room and 1
  // the treatment.
  manager->a_level = {waitingRoom, treatment};
}

void GameFixture::BuildSound(eng::GameObject* parent) {
  eng::GameObject* go = eng::GameObject::Create("Sound", parent);
  sound = go->AddComponent<C_Sound>();
  auto channel = [go](const char* name, bool loop) {
    auto* s = eng::GameObject::Create(name, go)->AddComponent<eng::AudioSource>();
    s->loop = loop;
    return s;
  };
  sound->ma_bg = channel("Music", true);
  sound->ma_loop = channel("Loop", true);
  sound->ma_voice = channel("Voice", false);
  for (int i = 0; i < kEffectChannels; ++i) sound->ma_other.push_back(channel(i ? "Effect1" : "Effect0", false));
  // A sound id beyond these counts has no clip here, so a test for a higher id needs a longer
  // list.
  sound->ma_bgClip = Clips("Music", 5, 3.0);
  sound->ma_otherClip = Clips("Effect", 25, 0.3);
  sound->ma_loopClip = Clips("Loop", 10, 1.0);
  // The banks hold equally many clips and differ only in the name, so the same voice number exists
  // in every language.
  for (const char* bank : {"en", "ru", "uk"}) {
    S_VoiceSound v;
    v.ms_launge = bank;
    v.ma_voiceClip = Clips(std::string("Voice/") + bank, 30, 0.5);
    sound->s_voice.push_back(v);
  }
}

void GameFixture::BuildUi(eng::GameObject* parent) {
  eng::GameObject* go = eng::GameObject::Create("UI", parent);
  ui = go->AddComponent<C_UI>();
  eng::GameObject* left = At("Left", go, {0, 0, -6});
  eng::GameObject* right = At("Right", go, {0, 0, -6});
  ui->mt_left = &left->transform();
  ui->mt_right = &right->transform();
  struct Place {
    E_Button role;
    eng::GameObject* anchor;
    eng::Vec2 pos;
  };
  // Positions are offsets from the side anchors, pointing inwards: positive x from the left one
  // and negative x from the right one.
  const Place places[] = {{E_Button::quit, left, {0.2f, 0.8f}},
                          {E_Button::setting, right, {-0.2f, 0.8f}},
                          {E_Button::back, left, {0.2f, 0.5f}}};
  // Buttons are stored by role, not by their order in places, so the role values must stay below
  // the 3 slots made here. A new role needs a larger list.
  ui->c_button.assign(3, nullptr);
  for (const Place& p : places) {
    eng::GameObject* b = At(E_ButtonName(p.role), p.anchor, {p.pos.x, p.pos.y, 0});
    auto* button = b->AddComponent<C_Button>();
    button->e_enum = p.role;
    button->mt_trans = &b->transform();
    button->mc_collider = Box(b, {0.3f, 0.3f, 0.2f});
    ui->c_button[static_cast<size_t>(p.role)] = button;
  }
}

void GameFixture::BuildWaitingRoom(eng::GameObject* parent) {
  eng::GameObject* level = eng::GameObject::Create("WaitingRoom", parent);
  waitingRoom = level->AddComponent<C_MG_ChoiseCharacter>();
  eng::GameObject* roomGo = eng::GameObject::Create("Room", level);
  room = roomGo->AddComponent<C_BGMuve>();
  waitingRoom->c_bg = room;
  room->mt_trans = &roomGo->transform();
  // The room's touch area lies in front of the patients, so a touch-down finds the room.
  room->mc_collider = Box(roomGo, {30, 2, 0.1f}, {5, 0, -2});
  room->mt_target = &At("FarEnd", roomGo, {kRoomFarEnd, 0, 0})->transform();
  room->ac_muveStart = eng::Curve({{0, 0}, {1, 1}});
  room->m_speedMuveStart = 2.0f;

  eng::GameObject* doorGo = At("Door", roomGo, {kRoomFarEnd, 0, 0.5f});
  door = doorGo->AddComponent<C_Door>();
  door->ms_sr = doorGo->AddComponent<eng::SpriteRenderer>();
  for (int i = 0; i < 9; ++i) doorFrames.push_back(TestSprite("door" + std::to_string(i)));
  door->ms_sprite = doorFrames;
  room->c_door = door;

  // Group 0 stands at room x 0.6 and 1.2, group 1 at 2.4 and 3.0.
  const float groupX[2] = {0.6f, 2.4f};
  for (int i = 0; i < 8; ++i) {
    int group = i < 3 ? 0 : 1;
    // Every patient gets a place of its own, but the places of one group coincide.
    eng::GameObject* place = At("Place", roomGo, {groupX[group], 0, 0});
    eng::GameObject* p = eng::GameObject::Create(E_CharacterName(E_Character(i)), place);
    auto* c = p->AddComponent<C_Character>();
    c->mt_trans = &p->transform();
    c->mt_startParent = &place->transform();
    // Offsets from the place, so the second position of group 0 lies at room x 0.6 + 0.6 = 1.2,
    // and that of group 1 at 2.4 + 0.6 = 3.0.
    c->m_startPosWork = {{0, -0.3f, 0}, {0.6f, -0.3f, 0}};
    c->e_character = E_Character(i);
    c->m_speed = 4.0f;
    Box(p, {0.4f, 0.8f, 0.2f});
    patients.push_back(c);
  }
}

// Figures are stored in E_Character order, and BuildTeeth relies on it when it matches layout
// entries to figures.
void GameFixture::BuildFigures(eng::GameObject* level) {
  auto* controller = figureController =
      eng::GameObject::Create("Figures", level)->AddComponent<C_CharacterControllerGame>();
  for (int i = 0; i < 8; ++i) {
    eng::GameObject* f =
        eng::GameObject::Create(std::string("Figure ") + E_CharacterName(E_Character(i)), &controller->gameObject());
    auto* figure = f->AddComponent<C_CharacterGame>();
    figure->c_pos = {S_CharacterPos{-0.1f, 0.95f}, S_CharacterPos{0.0f, 1.0f}};
    for (int e = 0; e < 2; ++e) {
      eng::GameObject* socket = At("Socket", f, {e ? 0.1f : -0.1f, 0.5f, 0});
      figure->c_eyes[e] = eng::GameObject::Create("Pupil", socket)->AddComponent<C_Eyes>();
    }
    // Not kept in a member: BuildTeeth finds it by the name "Mouth" and uses the result at once,
    // so the name must match there.
    At("Mouth", f, {0, 0.2f, 0});
    figures.push_back(figure);
  }
  controller->c_character = figures;
}

// Makes one shared set of teeth and a layout for each figure. It has to run after BuildFigures,
// because the layouts are made by looping over the figures and hang on their mouths.
void GameFixture::BuildTeeth(eng::GameObject* level) {
  eng::GameObject* root = eng::GameObject::Create("Teeth", level);
  teeth = root->AddComponent<C_ZubController>();
  teeth->mt_trans = &root->transform();
  for (int i = 0; i < kTeeth; ++i) {
    eng::GameObject* t = eng::GameObject::Create("Tooth" + std::to_string(i), root);
    auto* zub = t->AddComponent<C_Zub>();
    zub->mt_trans = &t->transform();
    zub->mt_parentStart = &root->transform();
    zub->ms_sr = t->AddComponent<eng::SpriteRenderer>();
    eng::GameObject* h = eng::GameObject::Create("Help", t);
    zub->c_help = h->AddComponent<C_HelpZub>();
    zub->c_help->ms_sr = h->AddComponent<eng::SpriteRenderer>();
    teeth->c_zub.push_back(zub);
  }
  for (size_t f = 0; f < figures.size(); ++f) {
    S_ZubInfo info;
    info.ms_character = E_CharacterName(E_Character(f));
    info.mt_parent = &figures[f]->gameObject().FindChild("Mouth")->transform();
    for (int i = 0; i < kTeeth; ++i) {
      // Rows differ in height from figure to figure, so a layout taken from the wrong patient
      // shows up. Tooth 2 of figure 3 lies at x -0.5 + 0.4 = -0.1 and y 0.15.
      info.m_posZub.push_back({-0.5f + 0.2f * float(i), 0.05f * float(f), 0});
      info.m_rotateZub.push_back(10.0f * float(i));
      info.ms_zub.push_back(TestSprite("tooth"));
      info.ms_helpZub.push_back(TestSprite("help"));
      // Odd teeth are flipped and even ones are not, so both cases occur in every layout.
      info.s_flip.push_back(S_FlipZub{i % 2 == 1, false, false, i % 2 == 1});
    }
    info.m_zubForma = int(f) % 3;
    teeth->s_zubInfo.push_back(info);
  }
}

// Turns the scenario specs into tools and problems, and keeps pointers to them for the tests.
// Tools are grouped by step, while problems form one flat list per scenario with an entry for each
// tool. Two steps with tools of 3 and 2 problems, then 1, give tools[k] the sizes 2 and 1, and
// problems[k] the sizes 3, 2 and 1. The plate and the instrument controller must exist already.
void GameFixture::BuildScenarios(eng::GameObject* level) {
  eng::GameObject* pc = eng::GameObject::Create("Problems", level);
  problemController = pc->AddComponent<C_ProblemController>();
  tools.assign(scenarios.size(), {});
  problems.assign(scenarios.size(), {});
  for (size_t k = 0; k < scenarios.size(); ++k) {
    S_InstrumentGroupProblem toolScenario;
    S_ProblemGroup problemScenario;
    for (const StepSpec& stepSpec : scenarios[k]) {
      S_InstrumentGroup step;
      tools[k].emplace_back();
      for (size_t i = 0; i < stepSpec.size(); ++i) {
        eng::GameObject* t = eng::GameObject::Create("Tool", &plate->gameObject());
        auto* tool = t->AddComponent<TestTool>();
        tool->mt_trans = &t->transform();
        tool->mt_ray = &At("Tip", t, {0, kToolTip, 0})->transform();
        tool->mc_collider = Box(t, {0.25f, 0.25f, 0.2f});
        tool->m_startScale = 0.8f;
        step.c_instruments.push_back(tool);
        // The index restarts with each step, so the tools of every step fill the same places from
        // the left: x -0.8, -0.3, 0.2 and so on.
        step.m_posInstrument.push_back({-0.8f + 0.5f * float(i), 0.0f});
        icons.push_back(TestSprite("icon"));
        step.ms_icon.push_back(icons.back());
        tools[k].back().push_back(tool);

        S_Problem sp;
        // Added even for a tool with no problems, so that the index still equals the tool's
        // running number across the steps.
        problems[k].emplace_back();
        for (int n = 0; n < stepSpec[i].problems; ++n) {
          eng::GameObject* p = eng::GameObject::Create("Problem", pc);
          auto* problem = p->AddComponent<TestProblem>();
          problem->mt_trans = &p->transform();
          problem->mc_collider = Box(p, {0.15f, 0.15f, 0.2f});
          problem->hitsToSolve = stepSpec[i].hits;
          sp.c_problem.push_back(problem);
          problems[k].back().push_back(problem);
        }
        problemScenario.s_problem.push_back(sp);
      }
      toolScenario.s_group.push_back(step);
    }
    // Both controllers receive scenario k at the same index as tools and problems here, which lets
    // Scenario() index all of them.
    instruments->s_groupInstrument.push_back(toolScenario);
    problemController->s_problem.push_back(problemScenario);
  }
}

// The order of the builders matters: the teeth need the figures' mouths, and the scenarios need
// the plate and the instrument controller. The level component is connected at the end, when all
// its parts exist.
void GameFixture::BuildTreatment(eng::GameObject* parent) {
  eng::GameObject* level = eng::GameObject::Create("TreatmentRoom", parent);
  treatment = level->AddComponent<C_MG_Game>();

  eng::GameObject* chairGo = At("Chair", level, {0, -0.5f, 1});
  chair = chairGo->AddComponent<C_Chair>();
  chair->mt_trans = &chairGo->transform();
  chair->mt_table = &At("Table", level, {1.2f, -0.6f, 1})->transform();
  chair->c_pos = {S_PosChair{-0.5f, 0.9f, -0.6f, 0.9f}, S_PosChair{-0.3f, 1.0f, -0.4f, 1.0f}};
  chair->ac_muve = eng::Curve({{0, 0}, {1, 1}});
  chair->m_speed = 2.0f;

  BuildFigures(level);
  BuildTeeth(level);

  eng::GameObject* ic = eng::GameObject::Create("Instruments", level);
  instruments = ic->AddComponent<C_InstrumentController>();
  eng::GameObject* plateGo = At("Plate", level, {0, -1.3f, -1});
  plate = plateGo->AddComponent<C_PlateInstrument>();
  plate->mt_trans = &plateGo->transform();
  instruments->c_plateInstrument = plate;
  eng::GameObject* trayGo = At("Tray", level, {-2.3f, -0.2f, -1});
  tray = trayGo->AddComponent<C_Tarelka>();
  tray->mt_trans = &trayGo->transform();
  instruments->c_tarelka = tray;
  BuildScenarios(level);

  eng::GameObject* barGo = At("Bar", level, {0, 0.2f, -2});
  bar = barGo->AddComponent<C_ProgressBar>();
  bar->mt_trans = &barGo->transform();
  bar->ms_mask = barGo->AddComponent<eng::SpriteMask>();
  eng::GameObject* iconGo = At("Icon", barGo, {0, 0.6f, -0.1f});
  bar->c_icons = iconGo->AddComponent<C_ProgressIcon>();
  bar->c_icons->mt_trans = &iconGo->transform();
  bar->c_icons->ms_icon = iconGo->AddComponent<eng::SpriteRenderer>();

  treatment->c_chair = chair;
  treatment->c_progress = bar;
  treatment->c_instrument = instruments;
  treatment->c_problemController = problemController;
  treatment->c_zubController = teeth;
}

// --- time

void GameFixture::Seconds(float s) {
  // The small tolerance absorbs rounding in the division: a quotient of 30.0002 gives 30 frames
  // instead of 31, while 30.5 is still rounded up to 31.
  int frames = static_cast<int>(std::ceil(s / kFrame - 1e-3f));
  Steps(frames, kFrame);
}

bool GameFixture::RunUntil(const std::function<bool()>& done, float maxSeconds) {
  // The condition is checked before each frame, so one that already holds costs no time. The check
  // after the loop covers the last frame. A timeout only returns false, and the caller decides
  // whether that is a failure.
  for (float t = 0; t < maxSeconds; t += kFrame) {
    if (done()) return true;
    Step(kFrame);
  }
  return done();
}

float GameFixture::Elapsed(const std::function<bool()>& done, float maxSeconds) {
  int frames = 0;
  while (!done()) {
    // A negative result marks a timeout, as real results start at 0. Time is computed from the
    // frame count rather than summed, so rounding errors do not build up.
    if (float(frames) * kFrame > maxSeconds) return -1.0f;
    Step(kFrame);
    ++frames;
  }
  return float(frames) * kFrame;
}

// --- touch

void GameFixture::Push(eng::PointerEvent type, eng::Vec2 world, long long finger) {
  // Pointer events carry screen points, so the world point is converted first. Nothing is stepped
  // here; the caller must run a frame for the game to take the event in.
  eng::Input::pointers().Push(type, finger, eng::SyntheticFinger::ScreenOf(world));
}

void GameFixture::Tap(eng::Vec2 world, long long finger) {
  // The frame between press and release lets the game see them in separate frames, and the one
  // after lets it react to the release.
  Down(world, finger);
  Step(kFrame);
  Up(world, finger);
  Step(kFrame);
}

// Picks the tool up at its origin, moves it and lets go, with one frame for each. The finger stops
// kToolTip below the target because the Tip object sits that far above the tool's origin, so it is
// the tip that reaches the target.
void GameFixture::DragTool(C_Instrument* tool, eng::Vec2 target) {
  Down(XY(tool->transform().position()));
  Step(kFrame);
  Move({target.x, target.y - kToolTip});
  Step(kFrame);
  Up({target.x, target.y - kToolTip});
  Step(kFrame);
}

// --- flow

bool GameFixture::WaitingRoomReady() const {
  // The buttons run their own IEActiv routines besides the level's, so the room counts as ready
  // only when all of them have ended and input is unlocked.
  for (C_Button* b : ui->c_button)
    if (b->IsRoutineRunning("IEActiv")) return false;
  return waitingRoom->gameObject().activeSelf() && !waitingRoom->IsRoutineRunning("IEActiv") && InputUnlocked();
}

bool GameFixture::TreatmentReady() const {
  return treatment->gameObject().activeSelf() && !treatment->IsRoutineRunning("IEActiv") && InputUnlocked() &&
         !fader->gameObject().activeSelf();
}

bool GameFixture::InputUnlocked() const { return touch->m_clik; }

// A failed ASSERT leaves only this function: the test is marked as failed, but its body goes on
// after the call.
void GameFixture::OpenWaitingRoom() {
  BuildScene();
  ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady(); }));
}

void GameFixture::SwitchToTreatment(E_Character patient) {
  // The patient is chosen before the level switch, so the treatment opens with that choice already
  // made.
  figureController->f_ChoiseCharacter(patient);
  manager->f_ChoiseGame(1);
}

void GameFixture::OpenTreatment(E_Character patient) {
  OpenWaitingRoom();
  SwitchToTreatment(patient);
  ASSERT_TRUE(RunUntil([&] { return TreatmentReady(); }));
}

std::vector<C_Character*> GameFixture::ShownPatients() const {
  std::vector<C_Character*> shown;
  for (C_Character* p : patients)
    if (p->gameObject().activeSelf()) shown.push_back(p);
  return shown;
}

bool GameFixture::BarSettled() const {
  return !bar->IsRoutineRunning("IEActiv") && !bar->IsRoutineRunning("IEWorkProgressActiv");
}

int GameFixture::Scenario() const { return instruments->m_idGroupInstrument; }

// m_stepProblem counts tools across all steps, so the nested lists are walked as one. With steps
// of 2 and 1 tools, the value 2 means the first tool of the second step. Past the last tool the
// result is null.
TestTool* GameFixture::CurrentTool() const {
  int k = Scenario();
  int id = 0;
  for (const auto& step : tools[k])
    for (TestTool* t : step)
      if (id++ == instruments->m_stepProblem) return t;
  return nullptr;
}

// Plays one turn through real touches: it drags the current tool onto each of its problems until
// they are done. The tool is looked up once at the start, so the loop stays with it even if the
// last hit moves the game to the next turn.
void GameFixture::SolveCurrentTurn() {
  TestTool* tool = CurrentTool();
  ASSERT_NE(tool, nullptr);
  // Waits until the bar shows this turn and the tool lies on the plate.
  ASSERT_TRUE(RunUntil([&] { return BarSettled() && tool->gameObject().activeInHierarchy(); }, 5));
  for (TestProblem* p : Problems(Scenario(), tool->m_idProblem)) {
    // One drag may count as several hits, so the loop ends as soon as the problem is done and
    // otherwise makes at most hitsToSolve drags.
    for (int h = 0; h < p->hitsToSolve && !p->m_done; ++h) {
      DragTool(tool, XY(p->transform().position()));
      // DragTool presses where the tool is at that moment, so the tool must have finished gliding
      // back before the next drag. The result is ignored, and a timeout here does not fail the
      // test.
      RunUntil([&] { return !tool->IsRoutineRunning("IEReturn"); }, 2);
    }
  }
}

// --- trace

std::vector<nlohmann::json> GameFixture::Events(const std::string& ev) const {
  // Lines without an "ev" field fall back to an empty string instead of throwing. Matches are
  // copied in the order they were traced.
  std::vector<nlohmann::json> out;
  for (const auto& line : trace)
    if (line.value("ev", "") == ev) out.push_back(line);
  return out;
}

std::vector<nlohmann::json> GameFixture::Sounds(const std::string& ch, const std::string& op) const {
  std::vector<nlohmann::json> out;
  for (const auto& line : Events("sound"))
    if (line.value("ch", "") == ch && line.value("op", "") == op) out.push_back(line);
  return out;
}

}  // namespace test
