/*
 * Keeps a link's hit box and underline matched to its text. Layout sets the anchor, font, heights
 * and underline sprite for an orientation; SetLanguage later changes the text and refits only
 * widths and horizontal offsets, relying on the anchor and heights already set.
 */
#include "sdk/Views/Screens/Common/ButtonTextLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"

// Gives the x of the text's centre relative to its origin: a middle-left text 2 units wide is
// centred at 1, a middle-right one at -1.
float ButtonTextLine::AnchorShift(eng::TextAnchor _anchor, float _width) {
  if (_anchor == eng::TextAnchor::MiddleLeft) return _width / 2;
  if (_anchor == eng::TextAnchor::MiddleRight) return -_width / 2;
  return 0;
}

void ButtonTextLine::SetLanguage(const std::string& _text) {
  if (!mh_text) return;
  mh_text->text = _text;
  float w = TambroViews::WidthOf(*mh_text);
  float a = AnchorShift(mh_text->anchor, w);
  if (mh_boxCollider) {
    mh_boxCollider->setSize({w, mh_boxCollider->size().y});
    mh_boxCollider->setOffset({a, 0});
  }
  if (mh_spRen) {
    eng::Transform& line = mh_spRen->transform();
    eng::Vec3 p = line.localPosition();
    line.setLocalPosition({a, p.y, p.z});
    // The thickness is kept, as it depends on the box height and not on the text.
    mh_spRen->SetSlicedSize({w, mh_spRen->size.y});
  }
}

float ButtonTextLine::Layout(eng::TextAnchor _anchor, int _fontSize, float _boxHeight) {
  if (!mh_text) return 0;
  mh_text->anchor = _anchor;
  mh_text->fontSize = _fontSize;
  // Measured only after the font size is set, since the width depends on it.
  float w = TambroViews::WidthOf(*mh_text);
  float a = AnchorShift(_anchor, w);
  SetBgColliderSize(w, _boxHeight);
  if (mh_boxCollider) mh_boxCollider->setOffset({a, 0});
  if (mh_spRen) {
    eng::Transform& line = mh_spRen->transform();
    // The underline sits on the box's lower edge at a tenth of its height: a box 0.5 high puts it
    // at y -0.25, 0.05 thick.
    line.setLocalPosition({a, -_boxHeight / 2, line.localPosition().z});
    if (ViewResources* r = ViewResources::_this()) mh_spRen->sprite = r->_rect_180_angle_0_pivol_center();
    mh_spRen->SetSlicedSize({w, _boxHeight / 10});
  }
  return w;
}

void ButtonTextLine::SetPortrait(eng::TextAnchor _anchor, int _fontSize, float _boxHeight) {
  Layout(_anchor, _fontSize, _boxHeight);
}

float ButtonTextLine::SetLandscape(eng::TextAnchor _anchor, int _fontSize, float _boxHeight) {
  return Layout(_anchor, _fontSize, _boxHeight) / 2;
}
