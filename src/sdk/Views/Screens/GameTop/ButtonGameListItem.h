#pragma once
// A game list item's install button: at the end of its press the view hears of
// it like from any button, then the item does.

#include "sdk/TambroDelegates.h"
#include "sdk/Views/Screens/Common/AButton.h"

class ButtonGameListItem : public AButton {
 public:
  DL_OnDone mDL_onDone;

 protected:
  void OnClick() override;
};
