#pragma once
// One language on the languages screen: its flag and its name in its own
// language, on a background coloured active or disabled.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "sdk/Views/Screens/Common/AButton.h"

class LanguagesButton : public AButton {
 public:
  static constexpr float kWidth = 0.84f, kHeight = 0.2f;

  eng::SpriteRenderer* mh_sprFlag = nullptr;

  int32_t _languageID() const { return m_languageID; }
  // The position arguments are the template's and not used: the layout places the buttons.
  void Init(float _x, float _y, int32_t _languageID, const eng::SpritePtr& _flag);
  // The text of key <category> "lan" <id>: the language's own name.
  void SetLanguage(const std::string& _category) override;
  void SetActive();
  void SetDisabled();
  void SetPortrait(float _x, float _y) { Place(_x, _y); }
  void SetLandscape(float _x, float _y) { Place(_x, _y); }

 private:
  void Place(float _x, float _y);
  void FitFlag();
  int32_t m_languageID = -1;
};
