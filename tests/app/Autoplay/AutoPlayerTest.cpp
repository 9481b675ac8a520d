#include <gtest/gtest.h>

#include "app/Autoplay/AutoPlayer.h"
#include "engine/automation/PlayerHook.h"
#include "engine/core/Engine.h"

namespace {

// No game scene at all: the waiting room never offers a patient.
TEST(AutoPlayer, ARoomWithoutPatientsEndsTheRunAsStuck) {
  eng::Engine engine;
  autoplay::AutoPlayer::Install(7);
  ASSERT_TRUE(eng::PlayerHook::Start(2));
  const float step = 0.5f;  // large fixed frames: the watch counts game time, not frames
  int frames = 0;
  while (!engine.quitRequested() && frames < 2 * 3600) {
    engine.Step(step);
    ++frames;
  }
  EXPECT_TRUE(engine.quitRequested()) << "the player waited for ever";
  EXPECT_TRUE(eng::PlayerHook::failed());
  // The watch is 10 minutes of game time, counted from the start of the run.
  EXPECT_NEAR(frames * step, 600, 2 * step);
  eng::PlayerHook::Register(nullptr);
}

}  // namespace
