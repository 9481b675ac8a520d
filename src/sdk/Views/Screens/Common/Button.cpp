/*
 * Calls the callback within Click itself, storing nothing; an empty callback is ignored.
 */
#include "sdk/Views/Screens/Common/Button.h"

void Button::Click(::OnClick _onClick) {
  if (_onClick) _onClick(this);
}

void Button::SetLanguage(const std::string&) {}

eng::Routine Button::IEClick() { co_await eng::NextFrame{}; }

void Button::OnClick() {}
