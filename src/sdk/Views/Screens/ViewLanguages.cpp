/*
 * Shows one button per available language and switches the SDK's language when one is tapped. Init
 * builds the buttons once from the Locales table; Show opens the page through ViewPage's fade and
 * notes the language in force at that moment. Presses reach OnClick from the scroll or from
 * AView's own update, and go on to Choose or to the closing fade. Layout, run for either
 * orientation, works out the columns, the depth of the list and m_isScrolling, which in turn
 * decides the path OnUpdate takes.
 */
#include "sdk/Views/Screens/ViewLanguages.h"

#include <algorithm>
#include <cmath>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/SdkSingletons.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/Common/TextFit.h"
#include "sdk/Views/Screens/LanguagesButton.h"
#include "sdk/Views/Scroll.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"

namespace {
constexpr float kBottomMargin = 0.08f;  // below the last row, in world units
constexpr int kTitleFont = 80;

struct Orientation {
  float scale, firstY;
  int columns;
};
Orientation Of(bool portrait) { return portrait ? Orientation{0.64f, -0.68f, 1} : Orientation{1, -0.61f, 2}; }

// World units from the list's top to the bottom edge of its last row.
float ListDepth(const Orientation& o, int rows) {
  // firstY is the centre of the first row, so the last row's bottom is the first centre, plus a
  // pitch for each further row, plus half a button. Landscape with 4 rows: 0.61 + 0.25 * 3 = 1.36,
  // plus half of kHeight. The scale comes last because all the terms are in the list's own units.
  return (-o.firstY + ViewLanguages::kPitchY * float(rows - 1) + LanguagesButton::kHeight / 2) * o.scale;
}

// Division rounded up: 7 buttons in 2 columns give (7 + 1) / 2 = 4 rows, and no buttons give 0.
// The column count must be at least 1.
int RowsOf(size_t count, int columns) { return int((count + size_t(columns) - 1) / size_t(columns)); }

void SetY(eng::Transform& t, float y) {
  eng::Vec3 p = t.localPosition();
  t.setLocalPosition({p.x, y, p.z});
}
}  // namespace

ViewLanguages::~ViewLanguages() {
  // Only the instance that is registered clears the pointer, so destroying another one leaves it
  // standing.
  if (mi_this == this) mi_this = nullptr;
}

void ViewLanguages::Init() {
  SdkSingletons::Claim(mi_this, this);
  gameObject().SetActive(false);
  if (mh_textTitle) mh_textTitle->text.clear();
  if (mc_scroll) mc_scroll->Init([this](AButton* b) { OnClick(b); });
  BuildList();
}

void ViewLanguages::BuildList() {
  ILocales* locales = Locales::_this();
  // Without the table, the button builder or the parent the list stays empty, and the other
  // methods work on an empty vector.
  if (!locales || !mc_buttonLanguage_OR || !mh_transListButtonsLanguages) return;
  for (const auto& [id, extra] : locales->_languagesAvailable()) {
    LanguagesButton* button = mc_buttonLanguage_OR(mh_transListButtonsLanguages);
    if (!button) continue;
    button->Init(0, 0, id, extra._flag());
    button->m_targetName = std::to_string(id);
    // Buttons are appended and the vector is not cleared first, so this must run once per
    // instance. The table's order becomes the order on screen.
    ml_buttonLanguageItems.push_back(button);
  }
  MarkActive();
  ChangeLanguage();
}

void ViewLanguages::ChangeLanguage() {
  if (mh_textTitle) {
    mh_textTitle->text = Locale("lanChoose");
    // The size is put back to full before the fit, so that a shrink made for a longer title or a
    // narrower screen does not carry over.
    mh_textTitle->fontSize = kTitleFont;
    // Centred, clear of the close button on the right and as far from the left edge.
    float room = TambroViews::_this() ? TambroViews::_this()->_screenFullSize().x - 0.7f : 1.0f;
    TextFit::ShrinkToWidth(*mh_textTitle, std::max(0.3f, room));
  }
  for (LanguagesButton* b : ml_buttonLanguageItems) b->SetLanguage(m_keyCategory);
}

void ViewLanguages::Show(DL_OnDone _onPause, DL_OnDone _onFinish) {
  // The preparation runs on black, and not at all if Open refuses. MarkActive comes first because
  // m_languageIDDefault is read from the button it marks; -1 stands for no active button.
  Open(std::move(_onPause), std::move(_onFinish), [this] {
    MarkActive();
    ChangeLanguage();
    m_languageIDDefault = mc_buttonLanguageActive ? mc_buttonLanguageActive->_languageID() : -1;
    // Called for its effect of taking the content back to its start. The end passed in is read
    // from the scroll's own corner point, so no depth is worked out here.
    if (mc_scroll)
      mc_scroll->SetPositionStart(
          mc_scroll->mh_transPointBottonRight ? mc_scroll->mh_transPointBottonRight->localPosition().y : 0);
  });
}

void ViewLanguages::OnUpdate() {
  if (m_isScrolling && mc_scroll) return UpdateScroll(*mc_scroll);
  AView::OnUpdate();
}

void ViewLanguages::OnClick(AButton* _button) {
  switch (_button->_eButton()) {
    case EButton::_QUIT:
      return Close([this] {
        ILocales* locales = Locales::_this();
        // Compared with the language at opening, so going from one language to another and back
        // costs the other views nothing. It runs before the page hides and on-finish is called, so
        // the caller returns with the new texts.
        if (locales && locales->GetLanguage() != m_languageIDDefault && TambroViews::_this())
          TambroViews::_this()->SetLanguage();
      });
    case EButton::_LANGUAGE:
      if (auto* language = dynamic_cast<LanguagesButton*>(_button)) Choose(language);
      return;
    default:
      return;
  }
}

// The table's active language may have been set before this screen was built or elsewhere (a test, a restart).
void ViewLanguages::MarkActive() {
  ILocales* locales = Locales::_this();
  if (!locales) return;
  for (LanguagesButton* b : ml_buttonLanguageItems) {
    if (b->_languageID() != locales->GetLanguage()) {
      b->SetDisabled();
      continue;
    }
    b->SetActive();
    mc_buttonLanguageActive = b;
  }
}

void ViewLanguages::Choose(LanguagesButton* _button) {
  ILocales* locales = Locales::_this();
  if (!locales || !isOpen() || _button == mc_buttonLanguageActive) return;
  int32_t id = _button->_languageID();
  // A result other than the asked id means the table did not take the language; the highlight and
  // the texts then stay as they were.
  if (locales->SetLanguageActive(id) != id) return;
  if (mc_buttonLanguageActive) mc_buttonLanguageActive->SetDisabled();
  mc_buttonLanguageActive = _button;
  _button->SetActive();
  eng::EventTrace::Emit("setting", {{"key", "language"}, {"value", id}});
  ChangeLanguage();
}

float ViewLanguages::HeaderHeight() const {
  Orientation o = Of(m_portrait);
  return (-o.firstY - LanguagesButton::kHeight / 2) * o.scale;
}

// One column in portrait and two in landscape while the rows fit the screen's height; else as many
// columns as the width holds; where even those rows reach below the screen, the list scrolls.
void ViewLanguages::Layout(bool _portrait) {
  // Set before HeaderHeight, which reads it to pick the orientation.
  m_portrait = _portrait;
  float header = HeaderHeight();
  LayoutPage(_portrait, header);
  TambroViews* root = TambroViews::_this();
  if (!root) return;
  eng::Vec2 screen = root->_screenFullSize();
  Orientation o = Of(_portrait);
  size_t n = ml_buttonLanguageItems.size();
  // The first column takes a button's width and each further one a pitch, hence the + 1. The outer
  // max keeps one column on a screen narrower than a button.
  int widest = std::max(1, int(std::floor((screen.x / o.scale - LanguagesButton::kWidth) / kPitchX)) + 1);
  m_columns = o.columns;
  if (ListDepth(o, RowsOf(n, m_columns)) > screen.y - kBottomMargin)
    m_columns = std::max(m_columns, std::min(widest, int(std::max<size_t>(n, 1))));
  int rows = RowsOf(n, m_columns);
  float depth = ListDepth(o, rows) + kBottomMargin;
  m_isScrolling = depth > screen.y;
  if (mh_transListButtonsLanguages) mh_transListButtonsLanguages->setLocalScale({o.scale, o.scale, 1});
  for (size_t i = 0; i < n; ++i) {
    int column = int(i % size_t(m_columns)), row = int(i / size_t(m_columns));
    // Columns are centred on x = 0: two stand at -0.55 and 0.55, three at -1.1, 0 and 1.1.
    float x = (float(column) - float(m_columns - 1) / 2) * kPitchX;
    float y = o.firstY - kPitchY * float(row);
    _portrait ? ml_buttonLanguageItems[i]->SetPortrait(x, y) : ml_buttonLanguageItems[i]->SetLandscape(x, y);
  }
  if (mc_scroll) {
    mc_scroll->SetColliderSize(screen, {0, -screen.y / 2});
    mc_scroll->SetPositionStart(-depth);
  }
  // The views camera is 2 units high, so the top edge is y = 1 and this is the middle of the
  // header strip.
  if (mh_textTitle) SetY(mh_textTitle->transform(), 1 - header / 2);
  // The title's room depends on the screen's width, so it is fitted again after each layout.
  ChangeLanguage();
}
