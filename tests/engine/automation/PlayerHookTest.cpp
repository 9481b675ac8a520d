#include <gtest/gtest.h>

#include "engine/automation/PlayerHook.h"
#include "engine/core/Log.h"

namespace {

class PlayerHookTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::SetLevel(eng::LogLevel::Off); }
  void TearDown() override {
    eng::PlayerHook::Register(nullptr);
    eng::Log::SetLevel(eng::LogLevel::Info);
  }
};

TEST_F(PlayerHookTest, StartsTheRegisteredPlayerOnly) {
  eng::PlayerHook::Register(nullptr);
  EXPECT_FALSE(eng::PlayerHook::Start(1));
  int asked = 0;
  eng::PlayerHook::Register([&](int n) { asked = n; });
  EXPECT_TRUE(eng::PlayerHook::Start(3));
  EXPECT_EQ(asked, 3);
}

// One process may run the player several times (a test program does): a run
// that gave up must not fail the next one.
TEST_F(PlayerHookTest, AFailureBelongsToItsRun) {
  bool giveUp = true;
  eng::PlayerHook::Register([&](int) {
    if (giveUp) eng::PlayerHook::Fail("stuck");
  });
  ASSERT_TRUE(eng::PlayerHook::Start(1));
  EXPECT_TRUE(eng::PlayerHook::failed());
  giveUp = false;
  ASSERT_TRUE(eng::PlayerHook::Start(1));
  EXPECT_FALSE(eng::PlayerHook::failed()) << "the next run starts clean";

  eng::PlayerHook::Fail("stuck");
  eng::PlayerHook::Register([](int) {});
  EXPECT_FALSE(eng::PlayerHook::failed()) << "a new player starts clean";
}

}  // namespace
