#pragma once
// Where the parts of the game list stand in each orientation, in world units
// of the views camera. An item's origin is the top centre of its card.

#include "engine/core/Math.h"

struct GameListLayout {
  int columns;
  eng::Vec2 firstItem;  // item 0; a second column mirrors x
  float rowStep;
  float endGap;  // below the last item's origin to the scroll's end
  eng::Vec2 cardSize;
  float frameY;
  eng::Vec2 frameScale;  // the paid frame, times the card
  eng::Vec2 iconPosition;
  float iconPixelsPerUnit;
  float iconMaxHeight;  // a large icon from the backend is scaled down into the card
  float installPixelsPerUnit;
  eng::Vec2 installSize, installPosition;
  int installFont;
  eng::Vec2 titlePosition;
  int titleFont;
  float titleWidth;
  float titleTop;    // the highest a title of two lines reaches
  int titleMinFont;  // below it a title is cut with an ellipsis instead
  eng::Vec2 descPosition;
  int descFont;
  int paidFont;
  eng::Vec2 paidTextPosition, paidPosition, bestPosition;
  float closePixelsPerUnit;
  eng::Vec2 closeFromEdge;  // x from the screen's left edge, y from the centre

  static const GameListLayout& Of(bool portrait);
  eng::Vec2 ItemPosition(int index) const;
  // The scroll's end point for `count` items.
  float ScrollEnd(int count) const;
  // Across all columns, frames included.
  float Width() const;
  // The items' scale on a screen `screenWidth` wide: 1, unless the columns would not fit (a square screen).
  float Fit(float screenWidth) const;
};
