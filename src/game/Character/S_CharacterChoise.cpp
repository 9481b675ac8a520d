/*
 * Draws pairs at random from a pool of indices into c_character. The pool carries over between
 * openings, so a group of even size shows everyone once before anyone returns.
 */
#include "game/Character/S_CharacterChoise.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Character/C_Character.h"

void S_CharacterChoise::f_InitList() {
  l_idCharacter.clear();
  for (int i = 0; i < static_cast<int>(c_character.size()); ++i) l_idCharacter.push_back(i);
}

void S_CharacterChoise::f_Init() {
  for (C_Character* c : c_character)
    if (c) c->f_Init();
}

std::pair<int, int> S_CharacterChoise::f_Activ(int _id) {
  // One patient cannot make a pair, so the pool is refilled with the whole group. Five patients
  // leave 3, then 1, and the third opening draws from all five again.
  if (l_idCharacter.size() < 2) f_InitList();
  f_Init();
  if (l_idCharacter.size() < 2) {
    eng::Log::Error("waiting room: group " + std::to_string(_id) + " has fewer than two patients");
    return {-1, -1};
  }
  int shown[2];
  for (int side = 0; side < 2; ++side) {
    int a = eng::Random::Range(0, static_cast<int32_t>(l_idCharacter.size()));
    shown[side] = l_idCharacter[a];
    // Erasing the drawn entry keeps the second draw from picking the same patient.
    l_idCharacter.erase(l_idCharacter.begin() + a);
    if (C_Character* c = c_character[shown[side]]) c->f_Activ(side == 0);
  }
  return {shown[0], shown[1]};
}
