#pragma once
// One group of the waiting room: its patients and the pool of those not yet shown.

#include <string>
#include <vector>

class C_Character;

struct S_CharacterChoise {
  std::string ms_characterPos;  // label for the editor; not read
  std::vector<C_Character*> c_character;
  std::vector<int> l_idCharacter;

  void f_InitList();
  void f_Init();
  // Shows two different patients of the group, left and right; returns their indices.
  std::pair<int, int> f_Activ(int _id);
};
