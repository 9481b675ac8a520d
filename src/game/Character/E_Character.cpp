/*
 * Turns a patient into its name and back by position in one table, whose order must match the
 * enum.
 */
#include "game/Character/E_Character.h"

namespace {
constexpr const char* kNames[kCharacterCount] = {
    "Bear",   "Camel", "Horse",   "Penguin", "Rhino", "Snake", "Turtle", "Bull", "Panther", "Suslik",
    "Walrus", "Panda", "Raccoon", "Tiger",   "Zebra", "Croco", "Hippo",  "Lion", "Monkey",
};
}

const char* E_CharacterName(E_Character e) {
  int i = static_cast<int>(e);
  // A value outside 0 to 18 gives "?" instead of reading past the table.
  return i >= 0 && i < kCharacterCount ? kNames[i] : "?";
}

int E_CharacterFromName(const std::string& name) {
  for (int i = 0; i < kCharacterCount; ++i)
    if (name == kNames[i]) return i;
  return -1;
}
