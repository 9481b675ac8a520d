#pragma once
// A button that answers in the same frame: no animation and no busy check.

#include "sdk/Views/Screens/Common/AButton.h"

class Button : public AButton {
 public:
  void Click(::OnClick _onClick) override;
  void SetLanguage(const std::string& _text) override;

 protected:
  eng::Routine IEClick() override;
  void OnClick() override;
};
