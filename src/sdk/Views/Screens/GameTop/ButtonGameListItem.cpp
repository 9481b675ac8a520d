/*
 * Runs the base delivery first, then mDL_onDone, which may be empty.
 */
#include "sdk/Views/Screens/GameTop/ButtonGameListItem.h"

void ButtonGameListItem::OnClick() {
  AButton::OnClick();
  if (mDL_onDone) mDL_onDone();
}
