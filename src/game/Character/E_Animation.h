#pragma once
// A figure's animation; the names are the animator's trigger names.

enum class E_Animation : int { Walk = 0, Work = 1, Happy = 2 };

inline const char* E_AnimationName(E_Animation a) {
  switch (a) {
    case E_Animation::Walk:
      return "Walk";
    case E_Animation::Work:
      return "Work";
    case E_Animation::Happy:
      return "Happy";
  }
  return "Walk";
}
