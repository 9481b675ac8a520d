// The treatment room as the scene data builds it, played by the built-in
// player through the real touch path: what is in the mouth shows only while
// the mouth is open, and what is put on the tray (a pulled tooth, the
// tweezers' finds, the cotton pieces) settles on the part of the dish that
// shows, beside the screen's left edge.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/Autoplay/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "engine/automation/PlayerHook.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Game/C_MG_Game.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Instrument/C_Wadding.h"
#include "game/Game/Problem/C_ForcepcProblem.h"
#include "game/Game/Problem/C_PinceteProblem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Problem/C_SyringeProblem.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Game/Zub/C_ZubController.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kScreenLeft = -16.0f / 9.0f;  // 1280x720, the camera 2 units high
constexpr int kPullScenario = 2;              // numb, pull, tweezers, cut, cotton, new tooth

class PlayedTreatmentTest : public ::testing::TestWithParam<uint64_t> {
 protected:
  void SetUp() override {
    eng::Log::SetLevel(eng::LogLevel::Off);
    eng::Screen::SetSize(1280, 720);
    eng::Time::SetFixedStep(kDt);
    eng::Random::Seed(GetParam());
    eng::Input::Attach(engine);
    app::RegisterScenes(engine, app::Options{});
    engine.scenes().LoadSceneNow(app::kPreloaderScene);
    autoplay::AutoPlayer::Install(GetParam());
    eng::PlayerHook::Start(1);
  }
  void TearDown() override {
    eng::Input::Reset();
    eng::Log::SetLevel(eng::LogLevel::Info);
  }

  // Runs until the treatment room's controllers exist and makes the next treatment the pulling one.
  void ChooseScenario() {
    for (int f = 0; f < 600 && !C_InstrumentController::_get; ++f) engine.Step(kDt);
    ASSERT_NE(C_InstrumentController::_get, nullptr);
    C_InstrumentController::_get->m_idGroupInstrument = kPullScenario - 1;
  }

  // Where something put on the tray came to rest, from the tray's middle, with its half size.
  struct Rest {
    std::string what;
    eng::Vec3 at;
    eng::Vec2 half;
  };

  eng::Engine engine;
};

eng::Vec2 HalfSize(eng::Transform& t) {
  auto* sr = t.gameObject().GetComponent<eng::SpriteRenderer>();
  if (!sr || !sr->sprite) return {0, 0};
  eng::Vec2 s = sr->sprite->size();
  eng::Vec3 scale = t.localScale();
  return {0.5f * s.x * std::abs(scale.x), 0.5f * s.y * std::abs(scale.y)};
}

TEST_P(PlayedTreatmentTest, WhatIsPutOnTheTraySettlesOnItsVisiblePart) {
  ChooseScenario();
  auto* tools = C_InstrumentController::_get;
  C_Tarelka* tray = tools->c_tarelka;
  ASSERT_NE(tray, nullptr);
  auto* problems = C_ProblemController::_get;
  ASSERT_NE(problems, nullptr);
  const auto& steps = problems->s_problem.at(kPullScenario).s_problem;

  // Everything of the scenario that goes onto the tray; the pulled tooth once its problem has one.
  std::map<eng::Transform*, std::string> watched;
  C_ForcepcProblem* pull = nullptr;
  for (const S_Problem& step : steps)
    for (C_Problem* p : step.c_problem) {
      if (auto* forceps = dynamic_cast<C_ForcepcProblem*>(p)) pull = forceps;
      if (dynamic_cast<C_PinceteProblem*>(p)) watched[&p->transform()] = "tweezers' find";
    }
  ASSERT_NE(pull, nullptr);
  for (const S_InstrumentGroup& step : tools->s_groupInstrument.at(kPullScenario).s_group)
    for (C_Instrument* t : step.c_instruments)
      if (auto* cotton = dynamic_cast<C_Wadding*>(t))
        for (eng::Transform* piece : cotton->mt_work) watched[piece] = "cotton piece";

  // Places are taken relative to the tray: it slides out, carrying them, once they have settled.
  auto onTheTray = [tray](const eng::Transform& t) {
    return t.parent() == &tray->transform() || t.parent() == tray->f_DropSpot();
  };
  std::map<eng::Transform*, int> onTray;  // frames spent on the tray
  std::vector<Rest> rests;
  constexpr int kSettled = 31;  // frames: the slowest settling takes 0.5 s
  for (int f = 0; f < static_cast<int>(70.0f / kDt) && !eng::PlayerHook::failed(); ++f) {
    engine.Step(kDt);
    if (pull->c_zub) watched.emplace(pull->c_zub->mt_trans, "pulled tooth");
    for (auto& [t, what] : watched)
      if (onTheTray(*t) && ++onTray[t] == kSettled)
        rests.push_back({what, t->position() - tray->transform().position(), HalfSize(*t)});
  }
  ASSERT_FALSE(eng::PlayerHook::failed());
  std::map<std::string, int> kinds;
  for (const Rest& r : rests) ++kinds[r.what];
  EXPECT_EQ(kinds["pulled tooth"], 1);
  EXPECT_EQ(kinds["tweezers' find"], 2);
  EXPECT_GE(kinds["cotton piece"], 1);

  // The dish: its middle on the screen's edge, so only its right half shows.
  ASSERT_NEAR(tray->m_donePosX, kScreenLeft, 1e-3f);
  auto* dish = tray->gameObject().GetComponentInChildren<eng::SpriteRenderer>(true);
  ASSERT_TRUE(dish && dish->sprite);
  eng::Vec2 radius{0.5f * dish->sprite->size().x, 0.5f * dish->sprite->size().y};
  for (const Rest& r : rests) {
    SCOPED_TRACE(r.what);
    EXPECT_GE(r.at.x - r.half.x, 0.0f) << "all of it on the screen";
    float dx = r.at.x / radius.x, dy = r.at.y / radius.y;
    EXPECT_LE(dx * dx + dy * dy, 1.0f) << "on the dish";
  }
}

TEST_P(PlayedTreatmentTest, WhatIsInTheMouthShowsOnlyWhileTheMouthIsOpen) {
  ChooseScenario();
  auto* figures = C_CharacterControllerGame::_get;
  auto* teeth = C_ZubController::_get;
  auto* room = C_MG_Game::_get;
  ASSERT_TRUE(figures && teeth && teeth->mt_trans && room);
  const auto& steps = C_ProblemController::_get->s_problem.at(kPullScenario).s_problem;
  auto* marker = dynamic_cast<C_SyringeProblem*>(steps.at(0).c_problem.at(0));
  ASSERT_NE(marker, nullptr) << "the scenario starts with the injection";

  // From the room's opening to its closing, frame by frame.
  enum Phase { kWaiting, kInRoom, kLeft } phase = kWaiting;
  int closed = 0, open = 0, markerShown = 0, markerStill = 0;
  for (int f = 0; f < static_cast<int>(70.0f / kDt) && phase != kLeft && !eng::PlayerHook::failed(); ++f) {
    engine.Step(kDt);
    bool inRoom = room->gameObject().activeInHierarchy();
    if (phase == kWaiting && inRoom) phase = kInRoom;
    if (phase == kInRoom && !inRoom) phase = kLeft;
    if (phase != kInRoom) continue;
    C_CharacterGame* patient = figures->c_usedCharacter;
    ASSERT_NE(patient, nullptr);
    ASSERT_NE(patient->c_pos[0].m_posY, patient->c_pos[1].m_posY) << "the two poses tell open from closed";
    bool mouthOpen = patient->transform().localPosition().y == patient->c_pos[1].m_posY;
    ASSERT_EQ(teeth->mt_trans->gameObject().activeInHierarchy(), mouthOpen) << "frame " << f;
    (mouthOpen ? open : closed)++;
    // The marker was hinted while the mouth was closed; it pulses as soon as it shows.
    if (mouthOpen && !marker->m_done) {
      ++markerShown;
      markerStill += !marker->IsRoutineRunning("IEHelp");
    }
  }
  EXPECT_EQ(phase, kLeft) << "the treatment ended";
  // Closed about 3.8 s at the start and again at the end (plus the fades).
  EXPECT_GT(closed, static_cast<int>(2 * 3.5f / kDt));
  EXPECT_GT(open, static_cast<int>(10.0f / kDt));
  EXPECT_GT(markerShown, 0);
  EXPECT_EQ(markerStill, 0) << "frames the shown marker did not pulse";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayedTreatmentTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
