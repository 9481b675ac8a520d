#pragma once
// The SDK screen's base: while its object is active it hit-tests the primary
// pointer every frame through the views camera and presses the button under
// it, if that button is one of its own (another view's button lying under the
// pointer is that view's business).

#include <string>

#include "engine/core/Component.h"

class AButton;

class IAView {
 public:
  virtual ~IAView() = default;
  virtual void SetLanguage() = 0;
  virtual void SetPortrait() = 0;
  virtual void SetLandscape() = 0;
  virtual void OnClick(AButton* _button) = 0;
};

class AView : public eng::Component, public IAView {
 public:
  std::string m_keyCategory;  // the view's category in the localisation table
  std::string m_targetName;   // "<view>" of its buttons' "sdk:<view>:<button>" in the targets line

  const std::string& _category() const { return m_keyCategory; }

  virtual void Init() = 0;
  virtual void OnUpdate();
  virtual void Show();
  virtual void Hide();

  void Update() override { OnUpdate(); }

 protected:
  // The view's text for `key` in the active language.
  std::string Locale(const std::string& key) const;
  // A targets line on the next frame, once the view stands in place (scripts find its buttons by name).
  void AnnounceTargets();
  // The button of this view under a world point of the views camera, or nullptr.
  AButton* OwnButtonAt(float x, float y) const;
};
