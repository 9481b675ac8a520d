// Animator controllers parsed from text: triggers name their states.

#include <gtest/gtest.h>

#include "engine/render/AnimatorController.h"

namespace {

TEST(AnimatorControllerTest, TriggersAreReadWithTheStates) {
  std::string error;
  auto c = eng::AnimatorController::Parse(
      R"({"default":"Idle","states":{"Idle":{"length":1},"Work":{"length":0.5}},
          "triggers":{"Work":"Work","Idle":"Idle"}})",
      error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->defaultState(), "Idle");
  const std::string* work = c->TriggerState("Work");
  // This has to be an ASSERT, since the next line dereferences the pointer; an EXPECT would carry
  // on into a null dereference.
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(*work, "Work");
}

// The trigger's value is the number 3 where a state name belongs, so the parse must give no
// controller and must fill the message.
TEST(AnimatorControllerTest, ATriggerThatIsNotANameFailsWithAMessage) {
  std::string error;
  auto c = eng::AnimatorController::Parse(R"({"states":{"Idle":{"length":1}},"triggers":{"Work":3}})", error);
  EXPECT_FALSE(c);
  EXPECT_FALSE(error.empty());
}

}  // namespace
