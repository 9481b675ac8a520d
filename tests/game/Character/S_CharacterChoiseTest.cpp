/*
 * Checks how a group of characters is shown in pairs drawn from a pool of indices, with no repeat
 * until too few are left for a pair.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "game/Character/C_Character.h"
#include "game/Character/S_CharacterChoise.h"
#include "game/GameFixture.h"

namespace {

using PoolTest = test::GameFixture;

TEST_F(PoolTest, AGroupOfFiveShowsTwoThenTwoOthersThenRefills) {
  OpenWaitingRoom();
  S_CharacterChoise group;
  for (int i = 3; i < 8; ++i) group.c_character.push_back(patients[i]);
  group.f_InitList();
  for (int trial = 0; trial < 20; ++trial) {
    std::set<int> seen;
    for (int round = 0; round < 2; ++round) {
      // Both numbers index c_character, not patients; each round takes two from the pool, so five
      // become three, then one.
      auto [left, right] = group.f_Activ(1);
      EXPECT_NE(left, right);
      seen.insert(left);
      seen.insert(right);
      int shown = 0;
      for (C_Character* c : group.c_character) shown += c->gameObject().activeSelf() ? 1 : 0;
      EXPECT_EQ(shown, 2);
      EXPECT_EQ(group.c_character[left]->transform().localPosition().x, 0.0f) << "left place";
      EXPECT_EQ(group.c_character[right]->transform().localPosition().x, 0.6f) << "right place";
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(group.l_idCharacter.size(), 1u);
    // One index cannot make a pair, so the pool returns to five before two are taken, leaving
    // three.
    group.f_Activ(1);  // the one left over goes back into a full pool
    EXPECT_EQ(group.l_idCharacter.size(), 3u);
    // Back to five, or the next trial would start from three.
    group.f_InitList();
  }
}

}  // namespace
