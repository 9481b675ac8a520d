#pragma once
// The languages screen: one button per available language, each with its flag
// and its name, the active one highlighted. A tap on another language makes it
// the SDK's language at once (stored at once) and re-texts this screen; the
// other views take the new texts when the screen closes, and only if the
// language differs from the one it opened with.
//
// The buttons stand in the layout's columns (one in portrait, two in
// landscape, more where the screen is wide enough); where the rows still
// reach below the screen the list scrolls, under the header strip that keeps
// the title and the close button clear.

#include <cstdint>
#include <functional>
#include <vector>

#include "sdk/Views/Screens/ViewPage.h"

namespace eng {
class BoxCollider2D;
class Text;
class Transform;
}  // namespace eng
class LanguagesButton;
class Scroll;

class IViewLanguages {
 public:
  virtual ~IViewLanguages() = default;
  virtual void Show(DL_OnDone _onPause, DL_OnDone _onFinish) = 0;
};

class ViewLanguages : public ViewPage, public IViewLanguages {
 public:
  static constexpr float kPitchX = 1.1f, kPitchY = 0.25f;
  static IViewLanguages* _this() { return mi_this; }

  eng::Text* mh_textTitle = nullptr;
  Scroll* mc_scroll = nullptr;
  eng::Transform* mh_transListButtonsLanguages = nullptr;  // scaled per orientation, inside the scroll's content
  // Builds one button from the template's values under a parent (the engine does not clone objects).
  std::function<LanguagesButton*(eng::Transform* _parent)> mc_buttonLanguage_OR;
  std::vector<LanguagesButton*> ml_buttonLanguageItems;
  LanguagesButton* mc_buttonLanguageActive = nullptr;
  int32_t m_languageIDDefault = -1;

  ~ViewLanguages() override;
  void Init() override;
  using AView::Show;
  void Show(DL_OnDone _onPause, DL_OnDone _onFinish) override;
  void OnUpdate() override;
  void OnClick(AButton* _button) override;
  // Its texts change through ChangeLanguage only.
  void SetLanguage() override {}
  void SetPortrait() override { Layout(true); }
  void SetLandscape() override { Layout(false); }
  void ChangeLanguage();

  // The layout's columns, and whether the list scrolls.
  int columns() const { return m_columns; }
  bool isScrolling() const { return m_isScrolling; }

 private:
  void BuildList();
  void MarkActive();
  void Choose(LanguagesButton* _button);
  void Layout(bool _portrait);
  // World units from the screen's top to the first row's top edge.
  float HeaderHeight() const;

  static inline IViewLanguages* mi_this = nullptr;
  int m_columns = 1;
  bool m_isScrolling = false;
  bool m_portrait = false;
};
