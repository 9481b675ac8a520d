#pragma once
// One tab of the settings screen: its buttons in a container, its link in the
// screen's top bar. The active tab is shown and its link drawn in the root's
// active colour; the others are hidden, their links in the disabled colour.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "sdk/SdkSingletons.h"

namespace eng {
class Transform;
}
class AButton;
class ButtonTextLine;

class IASubViewSetting {
 public:
  virtual ~IASubViewSetting() = default;
  virtual void OnClick(AButton* _button) = 0;
  virtual IASubViewSetting* Activated() = 0;
  virtual void Deactivated() = 0;
};

class ASubViewSetting : public eng::Component, public IASubViewSetting {
 public:
  static constexpr float kButtonWidth = 0.89f, kButtonHeight = 0.2f;

  std::string m_keyCategory;  // its texts' category in the localisation table
  ButtonTextLine* mh_butLink = nullptr;
  eng::Transform* mh_transButtons = nullptr;
  std::vector<AButton*> mmh_buttons;  // in the tab's order

  const std::string& _category() const { return m_keyCategory; }

  // Registers the tab as its class's singleton and hides it.
  virtual void Init() = 0;
  virtual void SetLanguage() = 0;
  virtual void SetPortrait() = 0;
  virtual void SetLandscape() = 0;

  // +1, or -1 where the active language reads from right to left: the tab's places are mirrored then.
  float Side() const;

  IASubViewSetting* Activated() override;
  void Deactivated() override;

 protected:
  // `slot` (the class's singleton) is `self` until the SDK is reset; the tab starts hidden.
  template <class T>
  static void Register(T*& slot, T* self) {
    slot = self;
    SdkSingletons::AddReset([&slot, self] {
      if (slot == self) slot = nullptr;
    });
    self->gameObject().SetActive(false);
  }
  std::string Locale(const std::string& key) const;
  // Each of mmh_buttons gets the text of its key (same order).
  void SetButtonTexts(const std::vector<std::string>& keys);
  // The container per orientation, then the rows: one column in portrait, two in landscape for more than three.
  void PlaceRows(const std::vector<eng::Transform*>& rows, bool portrait) const;
  // mmh_buttons' sprite, box and font, texts shrunk to fit the button.
  void StyleButtons(int fontSize) const;
  // The tab's buttons in rows, in the tab's font of the orientation.
  void LayoutButtons(bool portrait, int fontPortrait, int fontLandscape) const;
  void ColourLink(bool active) const;
};
