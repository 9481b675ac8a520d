/*
 * Holds one constant table per orientation and derives item places, total width, scale and scroll
 * end from it.
 */
#include "sdk/Views/Screens/GameTop/GameListLayout.h"

#include <algorithm>

namespace {
// Values are matched to the struct's fields by position, so both tables must change together with
// the field order.
const GameListLayout kPortrait{
    1,
    {0, -0.144f},
    0.355f,
    0.41f,
    {0.8f, 0.3f},
    0.005f,
    {1.015f, 1.03f},
    {-0.24f, -0.153f},
    420,
    0.26f,
    800,
    {0.48f, 0.12f},
    {0.138f, -0.206f},
    22,
    {0.1375f, -0.097f},
    30,
    0.52f,
    -0.025f,
    18,
    {0, -0.36f},
    22,
    21,
    {-0.012f, -0.007f},
    {-0.3f, -0.057f},
    {-0.3451f, -0.255f},
    1200,
    {0.08f, 0.92f},
};
const GameListLayout kLandscape{
    2,
    {0.57f, -0.08f},
    0.52f,
    0.6f,
    {1.06f, 0.44f},
    0.007f,
    {1.015f, 1.032f},
    {-0.3f, -0.23f},
    300,
    0.38f,
    500,
    {0.58f, 0.18f},
    {0.1951f, -0.297f},
    34,
    {0.194f, -0.139f},
    36,
    0.66f,
    -0.03f,
    22,
    {0, -0.488f},
    28,
    25,
    {-0.012f, -0.007f},
    {-0.4014f, -0.0759f},
    {-0.4599f, -0.3858f},
    800,
    {0.16f, 0.84f},
};
}  // namespace

const GameListLayout& GameListLayout::Of(bool portrait) { return portrait ? kPortrait : kLandscape; }

// Fills row by row. In landscape, index 3 is column 1 of row 1: x 0.57, y -0.08 - 0.52 = -0.6.
eng::Vec2 GameListLayout::ItemPosition(int index) const {
  float x = firstItem.x;
  if (columns > 1) x = index % columns == 0 ? -firstItem.x : firstItem.x;
  return {x, firstItem.y - rowStep * float(index / columns)};
}

float GameListLayout::Width() const {
  float card = cardSize.x * frameScale.x;
  return columns > 1 ? 2 * firstItem.x + card : card;
}

// Landscape is 2 * 0.57 + 1.06 * 1.015 = 2.2159 wide, so a screen 2 units wide gives 1.92 /
// 2.2159, about 0.87.
float GameListLayout::Fit(float screenWidth) const {
  constexpr float kMargin = 0.96f;
  return std::min(1.0f, screenWidth * kMargin / Width());
}

// Items in the same row share an end: 3 or 4 landscape items both give -0.6 - 0.6 = -1.2.
float GameListLayout::ScrollEnd(int count) const { return count > 0 ? ItemPosition(count - 1).y - endGap : -endGap; }
