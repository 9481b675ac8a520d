/*
 * Turns a pointer press into a button press: OnUpdate converts the screen point to world space,
 * OwnButtonAt picks the button there, and the button's Click leads back to the view's OnClick.
 * Showing and hiding switch the whole object.
 */
#include "sdk/Views/Screens/Common/AView.h"

#include "engine/automation/TargetLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "sdk/Views/Locales.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/TambroViews.h"

void AView::OnUpdate() {
  const eng::Touch* press = eng::Input::PrimaryPress();
  TambroViews* root = TambroViews::_this();
  if (!press || !root || !root->_camera()) return;
  eng::Vec3 world = root->_camera()->ScreenToWorldPoint({press->position.x, press->position.y, 0});
  // The callback keeps a bare pointer to this view and may run some frames later, so the view must
  // outlive the press animation.
  if (AButton* button = OwnButtonAt(world.x, world.y)) button->Click([this](AButton* pressed) { OnClick(pressed); });
}

AButton* AView::OwnButtonAt(float x, float y) const {
  eng::BoxCollider2D* hit = eng::Physics2D::OverlapPoint({x, y});
  // One collider is examined. If it belongs to another view the search ends here, even if an own
  // button lies behind it.
  if (!hit) return nullptr;
  if (!hit->transform().IsChildOf(&transform())) return nullptr;
  return hit->gameObject().GetComponent<AButton>();
}

namespace {
eng::Routine IETargets() {
  co_await eng::NextFrame{};
  eng::TargetLine::Emit(eng::TargetLine::Items::array());
}
}  // namespace

void AView::AnnounceTargets() { StartRoutine("IETargets", IETargets()); }

void AView::Show() { gameObject().SetActive(true); }
void AView::Hide() { gameObject().SetActive(false); }

std::string AView::Locale(const std::string& key) const {
  ILocales* locales = Locales::_this();
  // Without a locale table the full key, category first, is shown as the text.
  return locales ? locales->GetLocale(m_keyCategory + key) : m_keyCategory + key;
}
