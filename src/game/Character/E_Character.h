#pragma once
// The 19 patients; the value indexes every per-patient table.

#include <string>

enum class E_Character : int {
  Bear,
  Camel,
  Horse,
  Penguin,
  Rhino,
  Snake,
  Turtle,
  Bull,
  Panther,
  Suslik,
  Walrus,
  Panda,
  Raccoon,
  Tiger,
  Zebra,
  Croco,
  Hippo,
  Lion,
  Monkey,
};

constexpr int kCharacterCount = 19;

const char* E_CharacterName(E_Character e);
// -1 when `name` is no patient's name.
int E_CharacterFromName(const std::string& name);
