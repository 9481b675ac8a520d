/*
 * Checks that several engines can live side by side: each one steps its own frames, clock and
 * routines, while the static accessors (Time, Engine, World and SceneManager) answer for the
 * newest engine still alive. The tests give the engines nested or mixed lifetimes and compare the
 * two views after a step or a destruction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

TEST(EngineTest, EachEngineKeepsItsOwnClockAndTimeShowsTheNewestLiveOnes) {
  eng::Engine first;
  for (int i = 0; i < 3; ++i) first.Step(0.5f);
  {
    eng::Engine second;
    EXPECT_EQ(second.frame(), 0);
    EXPECT_EQ(eng::Time::frameCount(), 0);
    EXPECT_DOUBLE_EQ(eng::Time::time(), 0.0);
    second.Step(0.25f);
    EXPECT_EQ(second.frame(), 1);
    EXPECT_EQ(eng::Time::frameCount(), 1);
    EXPECT_DOUBLE_EQ(eng::Time::time(), 0.25);
    EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.25f);
    EXPECT_EQ(first.frame(), 3);  // untouched by the other engine's frames
  }
  // The inner engine ended with its scope, so the static clock falls back to the first one's 3
  // frames of 0.5 s.
  EXPECT_EQ(eng::Time::frameCount(), 3);
  EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.5f);
  first.Step(0.5f);
  EXPECT_EQ(eng::Time::frameCount(), 4);
  EXPECT_DOUBLE_EQ(eng::Time::time(), 2.0);
}

eng::Routine CountResumes(int& n) {
  for (;;) {
    co_await eng::NextFrame{};
    ++n;
  }
}

TEST(EngineTest, RoutinesFollowTheFramesOfTheirOwnEngineWhileANewerOneRuns) {
  eng::Engine first;
  int resumes = 0;
  eng::GameObject::Create("host")->StartRoutine("count", CountResumes(resumes));
  first.Step(0.1f);
  eng::Engine second;
  for (int i = 0; i < 50; ++i) second.Step(0.1f);
  // The one resume comes from first's single step. The 50 steps of second add none, although
  // second is the current engine.
  EXPECT_EQ(resumes, 1);
  first.Step(0.1f);
  first.Step(0.1f);
  EXPECT_EQ(resumes, 3);
}

TEST(EngineTest, EndingEnginesOutOfOrderLeavesTheNewestLiveOneCurrent) {
  auto a = std::make_unique<eng::Engine>();
  auto b = std::make_unique<eng::Engine>();
  auto c = std::make_unique<eng::Engine>();
  auto expectCurrent = [](eng::Engine& e) {
    ASSERT_TRUE(eng::Engine::HasCurrent());
    EXPECT_EQ(&eng::Engine::Current(), &e);
    EXPECT_EQ(&eng::World::Current(), &e.world());
    EXPECT_EQ(&eng::SceneManager::Current(), &e.scenes());
  };
  expectCurrent(*c);
  // Ending b must neither unseat c now nor leave a dead engine to fall back to when c ends.
  b.reset();
  expectCurrent(*c);
  c.reset();
  expectCurrent(*a);
  eng::GameObject* made = eng::GameObject::Create("made");
  EXPECT_EQ(a->world().Find("made"), made);
  a.reset();
  EXPECT_FALSE(eng::Engine::HasCurrent());
}

}  // namespace
