/*
 * Lowers and scales a figure for a while. figure_ doubles as the flag that something is
 * remembered: Under sets it, Scale and Restore do nothing without it, and Restore clears it. The
 * figure and its renderers are held by plain pointer and must live until then.
 */
#include "game/Character/FigureLayer.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

void FigureLayer::Under(eng::Transform& figure, int order) {
  if (figure_) return;
  figure_ = &figure;
  scale_ = figure.localScale();
  std::vector<eng::Renderer*> pictures;
  figure.gameObject().GetComponentsInChildren(pictures, true);
  int highest = INT_MIN;
  for (eng::Renderer* r : pictures) {
    orders_.emplace_back(r, r->sortingOrder);
    highest = std::max(highest, r->sortingOrder);
  }
  // Pictures at 3, 5 and 7 going under order 5 shift by 5 - 1 - 7 = -3, to 0, 2 and 4. The shift
  // is never positive, so a figure already below stays put.
  int shift = std::min(0, order - 1 - highest);
  for (eng::Renderer* r : pictures) r->sortingOrder += shift;
}

void FigureLayer::Scale(float factor) {
  if (figure_) figure_->setLocalScale({scale_.x * factor, scale_.y * factor, scale_.z});
}

void FigureLayer::Restore() {
  if (!figure_) return;
  figure_->setLocalScale(scale_);
  for (auto& [r, order] : orders_) r->sortingOrder = order;
  figure_ = nullptr;
  orders_.clear();
}
