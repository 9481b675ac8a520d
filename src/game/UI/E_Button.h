#pragma once
// A corner button's role, and its index in C_UI::c_button.

enum class E_Button : int { quit = 0, setting = 1, back = 2 };

inline const char* E_ButtonName(E_Button e) {
  switch (e) {
    case E_Button::quit:
      return "quit";
    case E_Button::setting:
      return "setting";
    case E_Button::back:
      return "back";
  }
  return "?";
}
