#pragma once
// A text link drawn with an underline (the background sprite): the box and the
// underline follow the text's measured width and start where its anchor puts it.

#include "engine/render/Text.h"
#include "sdk/Views/Screens/Common/AButton.h"

class ButtonTextLine : public AButton {
 public:
  void SetLanguage(const std::string& _text) override;
  void SetPortrait(eng::TextAnchor _anchor, int _fontSize, float _boxHeight);
  // Returns half the text's width.
  float SetLandscape(eng::TextAnchor _anchor, int _fontSize, float _boxHeight);

 private:
  // +w/2 for a middle-left anchor, -w/2 for middle-right, else 0.
  static float AnchorShift(eng::TextAnchor _anchor, float _width);
  float Layout(eng::TextAnchor _anchor, int _fontSize, float _boxHeight);
};
