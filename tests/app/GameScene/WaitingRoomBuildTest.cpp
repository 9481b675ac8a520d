// A broken place of the waiting room's data is reported with its file and
// left out; the patient keeps its other places.

#include <gtest/gtest.h>

#include <string>

#include "app/GameScene/Build.h"
#include "app/GameScene/SceneFilesFixture.h"
#include "engine/core/Engine.h"
#include "game/Character/C_Character.h"
#include "game/Character/C_CharacterController.h"

namespace {

using scene::Json;

class WaitingRoomBuildTest : public test::SceneFiles {};

TEST_F(WaitingRoomBuildTest, APlaceThatIsNoPointIsReportedAndLeftOut) {
  // The middle place has a string where its x should be. It sits between two good ones, so the
  // test can tell a skipped entry from a list cut short at the first error.
  Write("room.json", R"({"groups": [
      {"label": "Left", "patients": ["Bear"], "places": [[0.5, 0], ["x", 1], [1.5, -0.5]]}]})");
  eng::Engine engine;
  Json game = Json::parse(R"({"waitingRoom": {"room": "room"}})");
  Json characters = Json::parse(R"({"characters": [{"name": "Bear", "index": 0}]})");
  C_CharacterController* controller = nullptr;
  ASSERT_NE(scene::BuildWaitingRoom(nullptr, game, characters, controller), nullptr);
  // The controller comes back through the last argument, separately from the returned object, so
  // it is checked before it is dereferenced.
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->c_character.size(), 1u);
  ASSERT_EQ(controller->c_character[0].c_character.size(), 1u);
  const C_Character* bear = controller->c_character[0].c_character[0];
  ASSERT_EQ(bear->m_startPosWork.size(), 2u) << "the two good places are kept";
  // Index 1 holds the third listed place: the survivors close up in file order and leave no gap.
  EXPECT_FLOAT_EQ(bear->m_startPosWork[1].x, 1.5f);
  EXPECT_EQ(errors.Count("room.json"), 1) << errors.text();
  // The message quotes the bad value as compact JSON, without the space written in the file.
  EXPECT_EQ(errors.Count("[\"x\",1]"), 1) << errors.text();
}

}  // namespace
